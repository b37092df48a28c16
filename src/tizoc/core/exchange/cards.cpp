/*
 * Moves a network between the working tables and a dispatch card file. Reading goes through
 * consent, choice of file, parsing and checks on a network held in memory, and the tables are
 * touched only once all of these have passed. Writing formats all the cards first, so a value that
 * does not fit leaves the chosen file as it was.
 */
#include "tizoc/core/exchange/cards.h"

#include "platform/base/files.h"
#include "shared/outside_files.h"
#include "tizoc/core/context.h"
#include "tizoc/core/exchange/card_format.h"
#include "tizoc/core/exchange/chosen_file.h"
#include "tizoc/core/settings.h"

#include <QDir>

namespace tiz::tizoc {

namespace {

/// What a card lacks without which its row would be dropped at the next start: a node's number, or the
/// start of a branch. The cards of each kind are counted from 1. A branch card always has its end.
std::optional<QString> missingNodeNumber(const Network& network) {
    // Nodes are checked before branches, and only the first gap is reported: a 0 in `nodes[2]` is
    // announced as card 3.
    for (std::size_t i = 0; i < network.nodes.size(); ++i)
        if (network.nodes[i].n_uzl == 0)
            return QString("В %1-й карточке узла нет номера узла.").arg(i + 1);
    for (std::size_t i = 0; i < network.branches.size(); ++i)
        if (network.branches[i].nvn == 0)
            return QString("В %1-й карточке ветви нет номера начала ветви.").arg(i + 1);
    return std::nullopt;
}

} // namespace

void read_cdu(Context& context) {
    User& user = context.user;
    if (!user.agrees({"ИНФОРМАЦИЯ о схеме будет заменена новой!!!\nПродолжить без сохранения?"}))
        return;
    const QString path = chooseExistingFile(user, "Формат ЦДУ:", {});
    QByteArray file;
    if (path.isEmpty() || !readsWell(user, [&] { file = readFile(path); }))
        return;

    auto parsed = parseCards(file, CodePage::Windows1251);
    if (const auto* mistake = std::get_if<CardMistake>(&parsed)) {
        user.tell(mistake->message());
        return;
    }
    Network network = std::get<Network>(std::move(parsed));
    if (network.nodes.empty()) {
        user.tell("Нет узлов!");
        return;
    }
    if (const std::optional<QString> missing = missingNodeNumber(network)) {
        user.tell(*missing + "\nСхема не изменена.");
        return;
    }
    // The file is parsed again from its bytes, since text already decoded as Windows-1251 is not
    // converted back. The checks above are not repeated, which relies on the code page affecting
    // names but not numbers or card structure.
    if (user.agrees({"Преобразовать названия из DOS в WINDOWS?", "Вопрос"}))
        network = std::get<Network>(parseCards(file, CodePage::Dos866));

    replaceNetwork(context, network);
    // The contents of `err_tab` belong to the network just replaced, so they go with it.
    context.tables.err_tab.clear();
    context.tables.comm_inf.edit(settingsRecord).sxema = "Формат ЦДУ";
}

void save_cdu(Context& context, const Network& network) {
    const QString path = context.user.chooseFileToSave({"вывод в формат ЦДУ:", "txt", {}, {}});
    // The check comes before formatting, so a refused name costs no work and reaches no write.
    if (path.isEmpty() || isWorkingTable(context.user, context.folder.path(), path))
        return;
    const auto cards = formatCards(network);
    if (const auto* overflow = std::get_if<CardOverflow>(&cards))
        context.user.tell(QString("Значение %1 не помещается в поле формата ЦДУ. Файл не записан.")
                              .arg(overflow->value, 0, 'g', 12));
    else
        replaceFile(path, std::get<QByteArray>(cards));
}

} // namespace tiz::tizoc
