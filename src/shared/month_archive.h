#pragma once

#include <QStringList>

/// What the monthly loss archives of both programs have in common.
namespace tiz {

class User;

/// The entries of a viewer's period list: the distinct tags of the year in order, or one blank entry.
QStringList periodList(QStringList tags, int year);

/// Refuses a period that ends before it begins.
void tellWrongPeriod(User& user);

/// What the losses of a month depend on while the network stays the same.
struct MonthLoad {
    double supply = 0; ///< energy supplied into the network
    int days = 0;
    double vday = 1; ///< how much days off raise the load losses
};

/// The factors that turn the figures of a base month into those of another.
struct MonthFactors {
    MonthFactors(const MonthLoad& month, const MonthLoad& base);

    double eotn; ///< of energies supplied
    double dot;  ///< of time, and so of no-load losses
    double dotn; ///< of powers
    double dek;  ///< of load losses
};

/// Whether earlier months can be derived from this one; tells the user when they cannot.
bool isUsableBase(User& user, int month, double supply, bool isArchived);

} // namespace tiz
