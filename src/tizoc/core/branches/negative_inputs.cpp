/*
 * Finds the first negative value in a branch, wire or transformer type and words its holder for
 * the messages. The functions are overloaded by row type, which lets the templates of the header
 * serve each of them. Each list pairs a field with the words shown to the user, and its order
 * decides which of several negative values is named.
 */
#include "tizoc/core/branches/negative_inputs.h"

#include "platform/base/text.h"

namespace tiz::tizoc {

QString markAndClass(const QString& mark, const QString& classText) {
    return trimBlanks(mark) + " (" + trimBlanks(classText) + " кВ)";
}

QString holderOf(const Branch& branch) {
    return QString("ветви %1 - %2").arg(branch.nvn).arg(branch.nvk);
}

QString holderOf(const Wire& wire) {
    return "провода " + markAndClass(wire.name, wire.unom);
}

QString holderOf(const TransformerType& transformer) {
    return "трансформатора " + markAndClass(transformer.name, transformer.unom);
}

// For a transformer `dlina` is a number of units, so its check is left to negativeInput, which has
// the right words for it.
std::optional<NegativeValue> negativeLength(const Branch& branch) {
    if (branch.isTransformer())
        return std::nullopt;
    return firstNegative<Branch>(branch, {{&Branch::dlina, "длина"},
                                          {&Branch::dlin1, "длина 2-го участка"},
                                          {&Branch::dlin2, "длина 3-го участка"},
                                          {&Branch::dlin3, "длина 4-го участка"}});
}

std::optional<NegativeValue> negativeInput(const Branch& branch) {
    // The same two fields mean different things here: `dlina` and `s_prov` are length and
    // cross-section for a line, but number of units and rating otherwise.
    if (branch.isLine()) {
        if (const std::optional<NegativeValue> negative = negativeLength(branch))
            return negative;
        return firstNegative<Branch>(branch, {{&Branch::s_prov, "сечение"}});
    }
    return firstNegative<Branch>(branch,
                                 {{&Branch::dlina, "число трансформаторов"}, {&Branch::s_prov, "мощность"}});
}

// With both `zr` and `bx` negative only the resistance is named, and the other shows up once that
// is corrected.
std::optional<NegativeValue> negativeInput(const Wire& wire) {
    return firstNegative<Wire>(wire, {{&Wire::zr, "удельное активное сопротивление"},
                                      {&Wire::s_prov, "сечение"},
                                      {&Wire::bx, "удельная емкостная проводимость"},
                                      {&Wire::izol, "удельные потери в изоляции"}});
}

std::optional<NegativeValue> negativeInput(const TransformerType& transformer) {
    return firstNegative<TransformerType>(transformer,
                                          {{&TransformerType::s_tr, "номинальная мощность"},
                                           {&TransformerType::r_t, "активное сопротивление"},
                                           {&TransformerType::px, "активные потери холостого хода"},
                                           {&TransformerType::qx, "реактивные потери холостого хода"}});
}

} // namespace tiz::tizoc
