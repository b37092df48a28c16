#pragma once

#include "platform/base/disk.h"
#include "platform/base/fault.h"

#include <functional>

namespace tiz {

/// What no handler of faults catches, as when the process is killed.
struct Killed {};

enum class Trouble { OneFailure, DiskGone, Kill };

/// A disk whose n-th operation goes wrong, with the refusal of the kind given. A write that goes wrong
/// leaves half of its bytes.
class TroubledDisk : public Disk {
public:
    TroubledDisk(Trouble trouble, int n, Fault::Kind refusal = Fault::Kind::InUse)
        : trouble_(trouble), untilTrouble_(n), refusal_(refusal) {}

    /// Counts renames only, so that the trouble comes after the (n-1)-th.
    static TroubledDisk atRename(Trouble trouble, int n) {
        TroubledDisk disk(trouble, n);
        disk.onlyRenames_ = true;
        return disk;
    }

    bool struck() const { return untilTrouble_ <= 0; }
    void mend() { trouble_ = Trouble::OneFailure; }

    void write(const QString& path, qint64 offset, const QByteArray& bytes) override {
        if (untilTrouble_ == 1 && !onlyRenames_)
            Disk::write(path, offset, bytes.left(bytes.size() / 2));
        step(path), Disk::write(path, offset, bytes);
    }
    void resize(const QString& path, qint64 size) override { step(path), Disk::resize(path, size); }
    void flush(const QString& path) override { step(path); }
    void rename(const QString& from, const QString& to) override { step(to, true), Disk::rename(from, to); }
    void remove(const QString& path) override { step(path), Disk::remove(path); }

private:
    void step(const QString& path, bool isRename = false) {
        if (onlyRenames_ && !isRename)
            return;
        --untilTrouble_;
        if (untilTrouble_ == 0 && trouble_ == Trouble::Kill)
            throw Killed();
        if (untilTrouble_ == 0 || (untilTrouble_ < 0 && trouble_ == Trouble::DiskGone))
            throw refusal(path);
    }

    Fault refusal(const QString& path) const {
        switch (refusal_) {
        case Fault::Kind::DiskFull:
            return Fault::diskFull(path);
        case Fault::Kind::NotWritable:
            return Fault::notWritable(path);
        default:
            return Fault::inUse(path);
        }
    }

    Trouble trouble_;
    int untilTrouble_;
    Fault::Kind refusal_;
    bool onlyRenames_ = false;
};

/// Whether the work ran to its end rather than being killed.
inline bool survives(const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const Killed&) {
        return false;
    }
}

/// Puts a disk in the system's place for as long as it lives.
class SubstitutedDisk {
public:
    explicit SubstitutedDisk(Disk& disk) { Disk::substitute(&disk); }
    SubstitutedDisk(const SubstitutedDisk&) = delete;
    ~SubstitutedDisk() { Disk::substitute(nullptr); }
};

} // namespace tiz
