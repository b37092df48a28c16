#pragma once

#include <QString>

namespace tiz::tiz10 {

struct Context;
struct CustomPeriod;

/// The period that a calculation or a roll-up covers.
struct CalculationPeriod {
    int kol_day = 0;   ///< its days
    QString pname_mec; ///< for the titles of reports
    QString ras_per;   ///< the short text that is stored with the totals
};

/// The month or the year of the settings.
CalculationPeriod settingsPeriod(const Context& context);
/// A non-standard period that ends in `lastYear`. Its days are counted from the numbers as they are, so
/// "30 февраля" is accepted; the count is below 1 when the period ends before it begins.
CalculationPeriod customPeriod(const CustomPeriod& dates, int lastYear);

/// How much the difference between working days and days off raises the load losses of a month or of the
/// whole year: the mean square of the daily energies over their squared mean.
double VDAY(int month, int year, double dayOffConsumption);

} // namespace tiz::tiz10
