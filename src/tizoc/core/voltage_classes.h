#pragma once

#include <QString>
#include <QStringList>

#include <array>

namespace tiz::tizoc {

/// Nominal voltages of the voltage classes, kV.
inline constexpr std::array<double, 11> punk{6.3, 10.5, 20, 35, 60, 110, 150, 220, 330, 500, 750};

/// Upper bounds of the same classes, kV. A voltage equal to a bound belongs to the next class.
inline constexpr std::array<double, 11> pukk{8, 15, 25, 40, 75, 135, 180, 265, 400, 600, 900};

/// Index into `punk` of the class of a voltage. 900 kV and more count as the last class.
int voltageClass(double kV);

/// Losses are reported in the classes of 35..750 kV, the first of which takes in all lower ones.
inline constexpr int resultClassCount = 8;

/// The class 0..7 under which the losses at a voltage are reported.
int resultClass(double kV);

/// Nominal voltage of a result class 0..7, kV.
double resultClassVoltage(int resultClass);

/// The class text of a branch whose class is taken from a voltage: " 35", "110".
QString classText(double kV);

/// The number with which a class text begins, kV; 0 when there is none.
double classVoltage(const QString& text);

/// Class texts match only exactly, blanks aside: "6" is not "6.3".
bool sameClass(const QString& a, const QString& b);

/// The class texts that the catalogues offer.
QStringList pukl();

/// The class that catalogue windows open with and that a branch without a class is given.
inline constexpr const char* defaultClass = "110";

} // namespace tiz::tizoc
