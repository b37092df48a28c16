/*
 * Feeds card files to read_cdu in two ways: a long sound file whose import is handed to killing(),
 * and a short one that is damaged afresh in each case. Both begin as a Network that formatCards
 * turns into bytes. A damaged file may be read or refused; a fault that escapes importCards gives
 * the case no outcome.
 */
#include "tizoc/core/exchange/cards.h"
#include "platform/base/files.h"
#include "stress/dice.h"
#include "stress/killing.h"
#include "tizoc/core/exchange/card_format.h"
#include "tizoc/support/builders.h"
#include "tizoc/support/method_fixture.h"

namespace tiz::stress {
namespace {

using namespace tizoc;

QByteArray cardsOf(const Network& network) {
    return std::get<QByteArray>(formatCards(network));
}

// Node 1 balances and each later node hangs on the one before it, so 2000 nodes give 1999 branches
// in one unbranched line.
Network chainOf(int nodes) {
    Network network{{balancingNode(1)}, {}};
    for (int node = 2; node <= nodes; ++node) {
        network.nodes.push_back(loadNode(node, 110, 1, 0.5));
        network.branches.push_back(line(node - 1, node, 1, 2));
    }
    return network;
}

void importCards(Context& context, ScriptedUser& user, const QString& file) {
    user.choices = {file};
    read_cdu(context);
    context.folder.commit();
}

} // namespace

Trial killedCardImport() {
    // Shared with the lambda below, so that the card file outlives this function.
    const auto source = std::make_shared<TempFolder>();
    replaceFile(source->filePath("cards.txt"), cardsOf(chainOf(2000)));

    TestFolder start(FolderContent::Demo);
    start.folder.commit();
    return killing(start.dir.path(), [source](const QString& folder) {
        return ownWork("import-cards", {folder, source->filePath("cards.txt")});
    });
}

void importCardFile(const QString& path, const QString& file) {
    Folder folder(path);
    ScriptedUser user;
    Context context(folder, user);
    importCards(context, user, file);
}

Trial damagedCards() {
    Network network = lineAndTransformer();
    network.nodes.back().b_sh = 100;
    const QByteArray sound = "0102                           1\r\n" + cardsOf(network);
    const QByteArrayList words = {"\n0102",   "\n0201",   "\n0202", "\n0290", "\n0301",  "\n0399",
                                  "\r",       ",",        "-",      ".",      "0",       "99999999",
                                  "-9999999", "        ", "1e999",  "nan",    "\xB2\xFF"};
    // One folder serves all cases, so what an accepted file wrote stays for the next. The user
    // starts afresh, or an old message would make a file that was read count as refused.
    return [=, place = std::make_shared<TestFolder>()](Dice& dice) {
        const QString file = place->dir.filePath("cards.txt");
        Disk::system().create(file, mutated(sound, dice, words));
        place->user = {};
        place->user.answers = {Answer::Yes, dice.pick({Answer::Yes, Answer::No})};
        importCards(place->context, place->user, file);
        return place->user.messages.isEmpty() ? "read" : "refused";
    };
}

} // namespace tiz::stress
