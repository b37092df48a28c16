#include "platform/base/file_group.h"

#include "platform/base/checksum.h"
#include "platform/base/disk.h"
#include "platform/base/fault.h"
#include "platform/base/files.h"
#include "platform/base/lock_file.h"

#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <algorithm>
#include <optional>
#include <stdexcept>

namespace tiz {
namespace {

constexpr char journalSuffix[] = ".~group";
constexpr char backupSuffix[] = ".~old";
constexpr char lockSuffix[] = ".lock";

/// How far a replacement has come, as its journal says.
enum class Stage : qint32 {
    Preparing = 1,  ///< drafts and backups are being written; no file of the group is touched
    Committing = 2, ///< every draft and backup is on the disk, and the drafts go into place
    Undoing = 3,    ///< a fault stopped the renames, and the backups go back
};

/// A file of the group, by its name in the group's folder.
struct Member {
    QString name;
    bool existed = false; ///< so it has a backup
    bool removed = false; ///< it is to go, not to be replaced
};

bool isBareName(const QString& name) {
    return !name.isEmpty() && QFileInfo(name).fileName() == name && name != "." && name != "..";
}

class Group {
public:
    static Group planned(const QString& folder, const std::vector<FileContent>& files,
                         const QStringList& removed);
    static Group pending(const QString& journalPath);

    bool isEmpty() const { return members_.empty(); }
    QString journal() const { return pathOf(members_.front(), journalSuffix); }
    /// Whether every member is one of these files, in any letter case.
    bool isWithin(const QStringList& files) const;
    /// `files` are the first members, in their order.
    void replace(const std::vector<FileContent>& files);
    /// Goes on with a replacement that was cut short, as far as its journal allows.
    void finish();

private:
    Group(QString folder, std::vector<Member> members)
        : folder_(std::move(folder)), members_(std::move(members)) {}

    QString pathOf(const Member& member, const char* suffix = "") const {
        return QDir(folder_).filePath(member.name + suffix);
    }

    void writeStage(Stage stage);
    void prepare(const std::vector<FileContent>& files);
    void swapIn();
    bool isUntouched(const Member& member) const;
    void restore(const Member& member);
    void undo();
    void end();
    Fault toldOfUsers(const Fault& fault) const;

    QString folder_;
    std::vector<Member> members_;
    std::optional<Stage> stage_; ///< what the journal on the disk says; none while there is no journal
    bool resumed_ = false;       ///< it was cut short, and is finished from its journal
    Disk& disk_ = Disk::system();
};

Group Group::planned(const QString& folder, const std::vector<FileContent>& files,
                     const QStringList& removed) {
    std::vector<Member> members;
    for (const FileContent& file : files) {
        const std::optional<QString> old = findFile(file.path);
        members.push_back({QFileInfo(old.value_or(file.path)).fileName(), old.has_value()});
    }
    for (const QString& path : removed)
        if (const std::optional<QString> old = findFile(path))
            members.push_back({QFileInfo(*old).fileName(), true, true});
    return Group(folder, std::move(members));
}

/// What is known of a group whose journal cannot be read is the name of its first member, and the way out: a
/// journal that is gone lets the files be written again, and a load refuses a set that keeps a draft or a
/// backup beside a member until then.
Fault damagedJournal(const QString& journalPath) {
    const QString first = QFileInfo(journalPath).fileName().chopped(std::size(journalSuffix) - 1);
    return Fault::damagedFile(
        journalPath, QString("журнал прерванной записи не читается.\n"
                             "Файл %1 и файлы, записанные вместе с ним, могли остаться неполными. "
                             "Удалите этот журнал и запишите их заново: сохраните набор данных еще раз "
                             "или повторите действие, которое их создает")
                         .arg(first));
}

/// The journal ends with the checksum of all that it says.
Group Group::pending(const QString& journalPath) {
    const QByteArray bytes = readFile(journalPath);
    constexpr qsizetype sumSize = sizeof(quint32);
    const QByteArray list = bytes.chopped(std::min(bytes.size(), sumSize));
    QDataStream in(list);
    in.setVersion(QDataStream::Qt_6_0);
    const auto require = [&](bool holds) {
        if (!holds || in.status() != QDataStream::Ok)
            throw damagedJournal(journalPath);
    };
    quint32 listSum = 0;
    QDataStream(bytes.sliced(list.size())) >> listSum;
    require(bytes.size() > sumSize && listSum == crc32(list));
    qint32 stage = 0;
    qint64 count = 0;
    in >> stage >> count;
    require(stage >= qint32(Stage::Preparing) && stage <= qint32(Stage::Undoing) && count > 0 &&
            count <= bytes.size());
    std::vector<Member> members(count);
    for (Member& member : members) {
        in >> member.name >> member.existed >> member.removed;
        require(isBareName(member.name));
    }
    // A journal that its first member does not name would never be removed.
    require(in.atEnd() && QFileInfo(journalPath).fileName() == members.front().name + journalSuffix);
    Group group(QFileInfo(journalPath).absolutePath(), std::move(members));
    group.stage_ = Stage(stage);
    group.resumed_ = true;
    return group;
}

bool Group::isWithin(const QStringList& files) const {
    const auto isAFile = [&](const Member& member) {
        const auto isIt = [&](const QString& file) {
            return QFileInfo(file).fileName().compare(member.name, Qt::CaseInsensitive) == 0;
        };
        return std::ranges::any_of(files, isIt);
    };
    return std::ranges::all_of(members_, isAFile);
}

void Group::replace(const std::vector<FileContent>& files) {
    try {
        writeStage(Stage::Preparing);
        prepare(files);
        writeStage(Stage::Committing);
        swapIn();
    } catch (const Fault& fault) {
        undo();
        throw toldOfUsers(fault);
    }
    try {
        end();
    } catch (const Fault&) { // the new files are in place; the next start or load clears what is left
    }
}

void Group::finish() {
    try {
        if (stage_ == Stage::Committing)
            swapIn();
        if (stage_ == Stage::Undoing)
            std::ranges::for_each(members_, [this](const Member& member) { restore(member); });
        end();
    } catch (const Fault& fault) {
        throw toldOfUsers(fault);
    }
}

/// The journal appears, or changes, in one step.
void Group::writeStage(Stage stage) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    out << qint32(stage) << qint64(std::ssize(members_));
    for (const Member& member : members_)
        out << member.name << member.existed << member.removed;
    out << crc32(bytes);
    const QString draft = draftOf(journal());
    disk_.create(draft, bytes);
    disk_.rename(draft, journal());
    stage_ = stage;
    disk_.flush(folder_);
}

/// A file that cannot be written, or that another program holds open, is found before any other is touched.
void Group::prepare(const std::vector<FileContent>& files) {
    for (const Member& member : members_) {
        checkReplaceable(pathOf(member));
        if (member.existed)
            disk_.create(pathOf(member, backupSuffix), readFile(pathOf(member)));
    }
    for (std::size_t i = 0; i < files.size(); ++i)
        disk_.create(draftOf(pathOf(members_[i])), files[i].bytes);
    disk_.flush(folder_);
}

/// Every draft is on the disk when the renames begin, so in a replacement that was cut short a draft that is
/// gone has taken its file's place already.
void Group::swapIn() {
    for (const Member& member : members_) {
        const QString draft = draftOf(pathOf(member));
        if (member.removed)
            disk_.remove(pathOf(member));
        else if (!resumed_ || QFileInfo::exists(draft))
            disk_.rename(draft, pathOf(member));
    }
    disk_.flush(folder_);
}

/// Whether the renames have not reached the member.
bool Group::isUntouched(const Member& member) const {
    return QFileInfo::exists(member.removed ? pathOf(member) : draftOf(pathOf(member)));
}

/// A backup that is gone is back already.
void Group::restore(const Member& member) {
    const QString backup = pathOf(member, backupSuffix);
    if (isUntouched(member))
        return;
    if (!member.existed)
        disk_.remove(pathOf(member));
    else if (QFileInfo::exists(backup))
        disk_.rename(backup, pathOf(member));
}

/// Once the renames have begun, the journal has to say that they are undone before the first backup goes
/// back: otherwise the next start would finish them over files that are old again.
void Group::undo() {
    try {
        if (stage_ == Stage::Committing)
            writeStage(Stage::Undoing);
        if (stage_ == Stage::Undoing)
            std::ranges::for_each(members_, [this](const Member& member) { restore(member); });
        end();
    } catch (const Fault&) { // the journal stays for the next start or load
    }
}

void Group::end() {
    for (const Member& member : members_) {
        disk_.remove(draftOf(pathOf(member)));
        disk_.remove(pathOf(member, backupSuffix));
    }
    disk_.remove(journal());
    disk_.remove(draftOf(journal()));
    stage_.reset();
    disk_.flush(folder_);
}

/// The journal, the drafts and the backups are ours: a refusal of one of them is told of the user's file, or
/// of the folder.
Fault Group::toldOfUsers(const Fault& fault) const {
    if (!fault.isRefusal())
        return fault;
    if (fault.path() == journal() || fault.path() == draftOf(journal()))
        return fault.about(folder_);
    for (const Member& member : members_)
        if (fault.path() == draftOf(pathOf(member)) || fault.path() == pathOf(member, backupSuffix))
            return fault.about(pathOf(member));
    return fault;
}

/// Keeps other programs off a group while one replaces it, or finishes or undoes its replacement.
std::unique_ptr<QLockFile> lockOf(const QString& journal) {
    return takeLock(journal + lockSuffix, QFileInfo(journal).absolutePath());
}

/// The journal's draft is the first that a replacement writes, so it may be all that a kill left.
void finishReplacement(const QString& journal) {
    const std::unique_ptr<QLockFile> lock = lockOf(journal);
    if (QFileInfo::exists(journal))
        Group::pending(journal).finish();
    Disk::system().remove(draftOf(journal));
}

} // namespace

QString draftOf(const QString& path) {
    return path + ".~new";
}

void replaceGroup(const std::vector<FileContent>& files, const QStringList& removed) {
    QStringList paths = removed;
    for (const FileContent& file : files)
        paths << file.path;
    if (paths.isEmpty())
        return;
    const QString folder = QFileInfo(paths.front()).absolutePath();
    const auto isElsewhere = [&](const QString& path) { return QFileInfo(path).absolutePath() != folder; };
    if (std::ranges::any_of(paths, isElsewhere))
        throw std::invalid_argument("the files of a group lie in one folder");

    finishReplacements(folder);
    Group group = Group::planned(folder, files, removed);
    if (group.isEmpty())
        return;
    const std::unique_ptr<QLockFile> lock = lockOf(group.journal());
    if (findFile(group.journal())) // of a program that began after the journals above were finished
        throw Fault::inUse(folder);
    group.replace(files);
}

void finishReplacements(const QString& folder) {
    const QDir dir(folder);
    const QString journals = QString("*") + journalSuffix;
    QStringList names = dir.entryList({journals}, QDir::Files);
    for (const QString& draft : dir.entryList({draftOf(journals)}, QDir::Files))
        names << draft.chopped(draftOf("").size());
    names.removeDuplicates();
    for (const QString& name : names)
        finishReplacement(dir.filePath(name));
}

bool finishReplacementOf(const QStringList& files) {
    const std::optional<QString> journal =
        files.isEmpty() ? std::nullopt : findFile(files.front() + journalSuffix);
    if (!journal)
        return true;
    std::unique_ptr<QLockFile> lock;
    try {
        lock = lockOf(*journal);
    } catch (const Fault&) { // under way in another program, or on a disk that cannot be written
        return false;
    }
    if (!QFileInfo::exists(*journal)) // its program has ended it meanwhile
        return true;
    Group group = Group::pending(*journal);
    if (!group.isWithin(files))
        return false;
    group.finish();
    return true;
}

bool hasLeftovers(const QString& path) {
    return findFile(draftOf(path)) || findFile(path + backupSuffix);
}

} // namespace tiz
