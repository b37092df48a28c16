// A full disk and a read-only folder meet a calculation, a data-set save and a workbook export of each
// program. Either the work fits and is written, or it is refused with a message that names the cause and
// the user's own folder or file, and every folder stays as it was.

#include "platform/base/disk.h"
#include "platform/base/fault.h"
#include "platform/workbook/xlsx_reader.h"
#include "shared/error_handler.h"
#include "stress/dice.h"
#include "stress/trials.h"
#include "support/faults.h"
#include "support/temp_folder.h"
#include "support/write_protection.h"
#include "tiz10/calc/calculation_period.h"
#include "tiz10/calc/centre_run.h"
#include "tiz10/calc/totals/roll_up.h"
#include "tiz10/core/transfer/data_set.h"
#include "tiz10/results/sheets/workbooks.h"
#include "tiz10/support/test_folder.h"
#include "tizoc/calc/flow/plain_run.h"
#include "tizoc/core/exchange/data_set.h"
#include "tizoc/core/exchange/workbooks.h"
#include "tizoc/support/test_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <climits>
#include <iostream>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>
#endif

namespace tiz::stress {
namespace {

using Files = std::map<QString, QByteArray>;

/// Where a work writes: the working folder, and the folder that the user names for data sets.
struct Places {
    QString folder;
    QString sets;
};

/// What stands in the work's way, from the moment the program has opened its folder: in the way of the
/// folder that the work writes.
struct Trouble {
    std::function<void(const QString& written)> apply;
    std::function<void()> lift;
};

/// A program started in a folder, without its windows. Its action is guarded as the shell guards one: a
/// fault rolls it back, and a refusal is told to the user.
template <class Context>
class Started {
public:
    explicit Started(const QString& path) : folder_(path), context_(folder_, user_) {}

    /// The text told, or nothing when the work was written.
    std::optional<QString> toldAfter(const std::function<void(Context&, ScriptedUser&)>& work) {
        try {
            work(context_, user_);
            folder_.commit();
            return std::nullopt;
        } catch (const Fault& fault) {
            folder_.rollback();
            if (!fault.isRefusal())
                throw;
            user_.messages.clear();
            reportError(user_, folder_, context_.tables.save_err, fault, {"overflow", "in use", "error"});
            return user_.messages.join('\n');
        }
    }

private:
    Folder folder_;
    ScriptedUser user_;
    Context context_;
};

/// One work of one program.
struct Work {
    QString name;
    bool writesSets;
    std::function<std::optional<QString>(const Places&, const Trouble&)> run;
};

/// The trouble comes once the folder is open, and goes before the program ends, which it would keep from
/// removing its lock.
template <class Context>
Work work(const QString& name, bool writesSets,
          const std::function<void(Context&, ScriptedUser&, const Places&)>& action) {
    return {name, writesSets, [action, writesSets](const Places& at, const Trouble& trouble) {
                Started<Context> program(at.folder);
                trouble.apply(writesSets ? at.sets : at.folder);
                const std::optional<QString> told = program.toldAfter(
                    [&](Context& context, ScriptedUser& user) { action(context, user, at); });
                trouble.lift();
                return told;
            }};
}

void calculateEverything(tiz10::Context& context) {
    using namespace tiz10;
    Tables& tables = context.tables;
    for (const Centre& centre : tables.zentr.rows())
        calculateCentre(context, centre.centreKey(), settingsPeriod(context));
    for (const District& district : tables.res.rows())
        ras_res(context, district.districtKey());
    for (const Enterprise& enterprise : tables.pes.rows())
        ras_pes(context, enterprise.enterpriseKey());
}

std::vector<Work> worksOfTiz10() {
    using namespace tiz10;
    return {
        work<Context>("tiz10 calculation", false,
                      [](Context& context, ScriptedUser&, const Places&) { calculateEverything(context); }),
        work<Context>("tiz10 data set", true,
                      [](Context& context, ScriptedUser& user, const Places& at) {
                          user.choices = {at.sets, QDir(at.sets).filePath("Сеть.RS")};
                          save_inf(context);
                      }),
        work<Context>("tiz10 workbook", false, [](Context& context, ScriptedUser&, const Places&) {
            const KeyChain district = context.tables.res.rows().front().districtKey();
            respxls(context, pathOf(context.tables, district));
        })};
}

std::vector<Work> worksOfTizoc() {
    using namespace tizoc;
    return {work<Context>("tizoc calculation", false,
                          [](Context& context, ScriptedUser&, const Places&) { UR(context); }),
            work<Context>("tizoc data set", true,
                          [](Context& context, ScriptedUser& user, const Places& at) {
                              user.choices = {QDir(at.sets).filePath("Сеть.U")};
                              saveDataSet(context);
                          }),
            work<Context>("tizoc workbook", false, [](Context& context, ScriptedUser&, const Places&) {
                xexpv(context, context.tables.vtv.ids());
            })};
}

template <class Start>
Files demoFiles() {
    const Start start(FolderContent::Demo);
    return filesOf(start.dir.path());
}

void fill(const QString& folder, const Files& files) {
    QDir().mkpath(folder);
    for (const auto& [name, bytes] : files)
        Disk::system().create(QDir(folder).filePath(name), bytes);
}

/// Any name of ours that the user could meet in a message or a folder.
bool namesOurFile(const QString& text) {
    return text.contains("commit.") || text.contains(".~") || text.contains("folder.lock") ||
           text.contains("draft");
}

/// A folder is as before, or it has gained only what the work writes.
void checkLeftOvers(const QString& folder) {
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        if (namesOurFile(name))
            throw std::runtime_error("a file is left over: " + name.toStdString());
}

/// A workbook is written before the action's tables are committed. When the commit is refused, the tables
/// are as before, and the workbook that was written stays, whole.
bool isWholeWorkbook(const QString& path) {
    return path.endsWith(".xlsx") && !faultOf([&] { readSheet(path); });
}

void checkUnchanged(const QString& folder, const Files& before) {
    const Files after = filesOf(folder);
    QStringList changed;
    for (const auto& [name, bytes] : after)
        if (before.contains(name) ? before.at(name) != bytes : !isWholeWorkbook(QDir(folder).filePath(name)))
            changed.append(name);
    for (const auto& [name, bytes] : before)
        if (!after.contains(name))
            changed.append(name);
    if (!changed.isEmpty())
        throw std::runtime_error("the folder is not as before: " + changed.join(' ').toStdString());
}

/// Runs a random work of either program against the trouble, in a fresh place under `root`.
class DiskTrial {
public:
    DiskTrial(QString root, Trouble trouble, QString cause)
        : root_(std::move(root)), trouble_(std::move(trouble)), cause_(std::move(cause)) {
        for (const std::vector<Work>& works : {worksOfTiz10(), worksOfTizoc()})
            works_.insert(works_.end(), works.begin(), works.end());
    }

    QString run(Dice& dice) {
        const Work& work = dice.pick(works_);
        const QTemporaryDir place(root_ + "/case-XXXXXX");
        const Places at{place.filePath("folder"), place.filePath("sets")};
        const Files& start = work.name.startsWith("tiz10") ? tiz10_ : tizoc_;
        fill(at.folder, start);
        QDir().mkpath(at.sets);

        const std::optional<QString> told = work.run(at, trouble_);
        Folder(at.folder).commit(); // undoes a commit that was cut short, and lets the folder go again
        checkLeftOvers(at.folder);
        checkLeftOvers(at.sets);
        if (!told)
            return work.name + ": written";
        checkTold(*told);
        checkUnchanged(at.folder, start);
        if (work.writesSets && !filesOf(at.sets).empty())
            throw std::runtime_error("a data set is left half written");
        return work.name + ": refused, naming " + named(*told, at);
    }

private:
    /// What the first line of a refusal names.
    static QString named(const QString& told, const Places& at) {
        const QString firstLine = told.section('\n', 0, 0) + ' ';
        const auto names = [&](const QString& path, const QString& after) {
            return firstLine.contains(QDir::toNativeSeparators(path) + after);
        };
        if (names(at.sets, " "))
            return "the folder of data sets";
        if (names(at.sets, QDir::separator()))
            return "a data set";
        if (names(at.folder, " "))
            return "the working folder";
        if (names(at.folder, QDir::separator()))
            return "a workbook";
        return "the temporary folder";
    }

    /// The temporary folder, where workbooks are drafted, lies beside the cases.
    void checkTold(const QString& told) const {
        if (!told.startsWith(cause_) || !told.contains(QDir::toNativeSeparators(root_)) || namesOurFile(told))
            throw std::runtime_error("the message is wrong: " + told.toStdString());
    }

    QString root_;
    Trouble trouble_;
    QString cause_;
    std::vector<Work> works_;
    const Files tiz10_ = demoFiles<tiz10::TestFolder>();
    const Files tizoc_ = demoFiles<tizoc::TestFolder>();
};

#ifdef Q_OS_LINUX

/// A tmpfs of a few megabytes, mounted in a mount namespace of the process's own, so that nothing of it
/// outlives the run.
class SmallDisk {
public:
    static std::unique_ptr<SmallDisk> mount() {
        auto disk = std::unique_ptr<SmallDisk>(new SmallDisk);
        const QByteArray point = QFile::encodeName(disk->path());
        const bool mounted = unshare(CLONE_NEWNS) == 0 &&
                             ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                             ::mount("tmpfs", point, "tmpfs", 0, "size=32m") == 0;
        if (!mounted)
            return nullptr;
        disk->mounted_ = true;
        return disk;
    }
    SmallDisk(const SmallDisk&) = delete;
    ~SmallDisk() {
        if (mounted_)
            umount2(QFile::encodeName(path()), MNT_DETACH);
    }

    QString path() const { return point_.path(); }

    /// Fills the disk but for about so many bytes.
    void leave(qint64 bytes) {
        struct statvfs disk {};
        statvfs(QFile::encodeName(path()), &disk);
        const qint64 free = qint64(disk.f_bavail) * qint64(disk.f_frsize);
        const int filler = ::open(QFile::encodeName(fillerPath()), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        if (free > bytes && posix_fallocate(filler, 0, free - bytes) != 0)
            throw std::runtime_error("the disk cannot be filled");
        ::close(filler);
    }
    void empty() { QFile::remove(fillerPath()); }

private:
    SmallDisk() = default;
    QString fillerPath() const { return point_.filePath("filler"); }

    QTemporaryDir point_;
    bool mounted_ = false;
};

#else

/// Only Linux mounts one for a process of its own.
class SmallDisk {
public:
    static std::unique_ptr<SmallDisk> mount() { return nullptr; }
    QString path() const { return {}; }
    void leave(qint64) {}
    void empty() {}
};

#endif

/// Stands in for a small disk where none can be mounted: it has room for so many more bytes.
class FillingDisk : public Disk {
public:
    qint64 room = LLONG_MAX;

    void write(const QString& path, qint64 offset, const QByteArray& bytes) override {
        take(path, offset + bytes.size());
        Disk::write(path, offset, bytes);
    }
    void resize(const QString& path, qint64 size) override {
        take(path, size);
        Disk::resize(path, size);
    }

private:
    void take(const QString& path, qint64 end) {
        const qint64 growth = end - QFileInfo(path).size();
        if (growth > room)
            throw Fault::diskFull(path);
        room -= std::max<qint64>(growth, 0);
    }
};

/// Room for none, some or all of what a work writes; a data set of the demo folders takes up to 2 MB.
qint64 roomFor(Dice& dice) {
    return dice.oneIn(4) ? dice.from(0, 4 << 20) : dice.from(0, 256 << 10);
}

constexpr char noRoom[] = "Недостаточно места на диске для записи ";

} // namespace

/// Workbooks are drafted in the temporary folder, which lies on the small disk too.
Trial fullDisk() {
    const auto room = std::make_shared<qint64>();
    if (std::shared_ptr<SmallDisk> disk = SmallDisk::mount()) {
        const QString temp = disk->path() + "/temp";
        QDir().mkpath(temp);
        auto trial = std::make_shared<DiskTrial>(
            disk->path(),
            Trouble{[disk, room](const QString&) { disk->leave(*room); }, [disk] { disk->empty(); }}, noRoom);
        qputenv("TMPDIR", QFile::encodeName(temp));
        return [room, trial, temp](Dice& dice) {
            *room = roomFor(dice);
            const QString outcome = trial->run(dice);
            if (!QDir(temp).isEmpty())
                throw std::runtime_error("a draft is left in the temporary folder");
            return outcome;
        };
    }
    std::cerr << "No small disk can be mounted here: a disk layer that fills up stands in for it.\n";
    static FillingDisk
        disk; // in the system's place for the whole run, so that every folder writes through it
    Disk::substitute(&disk);
    auto place = std::make_shared<TempFolder>();
    auto trial = std::make_shared<DiskTrial>(
        place->path(), Trouble{[room](const QString&) { disk.room = *room; }, [] { disk.room = LLONG_MAX; }},
        noRoom);
    return [room, place, trial](Dice& dice) {
        *room = roomFor(dice);
        return trial->run(dice);
    };
}

Trial readOnlyFolder() {
    auto place = std::make_shared<TempFolder>();
    auto protection = std::make_shared<std::optional<WriteProtection>>();
    auto trial = std::make_shared<DiskTrial>(
        place->path(),
        Trouble{[protection](const QString& written) { protection->emplace(written); },
                [protection] { protection->reset(); }},
        "Папка ");
    return [place, trial](Dice& dice) { return trial->run(dice); };
}

} // namespace tiz::stress
