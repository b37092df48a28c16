/*
 * Builds two ready-made pieces of the display settings from the form's own controls: a colour
 * legend and a column of notes on the mouse.
 */
#include "platform/diagram/forms/settings_parts.h"

#include "platform/diagram/forms/legend_sample.h"

namespace tiz::diagram {

Control& densityLegend(Form& form) {
    const auto entry = [&](Colour colour, const QString& text) {
        return Items{form.custom(lineSample({colour, 3})), form.label(text)};
    };
    // The limits are only text here and nothing compares a density with them. By the captions 2 is
    // brown, while 3.5 exceeds both upper limits and belongs to yellow, the higher one.
    return form.group("Плотность тока .",
                      {form.fields({entry(c_hblue, "- меньше 0,1 А/мм"), entry(c_gray, "- в норме"),
                                    entry(c_hbrown, "- больше 1 А/мм"), entry(c_yellow, "- больше 3 А/мм")}),
                       form.stretch()});
}

Control& mouseHints(Form& form) {
    // A common width for all the notes, so that the long sentences wrap alike.
    constexpr int width = 100; // digits
    const QStringList hints{
        "Выделение и перемещение объектов в редакторе схем производится с помощью левой клавиши мыши (появляется зеленая рамка)",
        "Навигация по схеме производится с помощью окна навигации или правой клавиши мыши (нажимаем-на пустом месте экрана, двигаем в нужном направлении и отпускаем)",
        "Вызов меню линий и узлов производится с помощью щелчка правой клавиши мыши на нужном элементе",
        "Копироование и удаление объектов в редакторе схем производится с помощью нажатия средней клавиши мыши (колесика)  в выделенной области",
        "Вставка объектов в редакторе схем производится с помощью нажатия средней клавиши мыши (колесика)  в пустой области экрана",
        "Вызов данного окна производится с помощью двойного щелчка клавиши мыши на пустом месте экрана",
    };
    Items notes;
    for (const QString& hint : hints)
        notes.emplace_back(form.note(hint).width(width));
    // Added after the last hint, so that the spare room gathers below the notes and not between
    // them.
    notes.emplace_back(form.stretch());
    return form.column(notes);
}

} // namespace tiz::diagram
