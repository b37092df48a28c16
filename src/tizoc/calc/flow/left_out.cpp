#include "tizoc/calc/flow/left_out.h"

#include "platform/base/numbers.h"

namespace tiz::tizoc {

void LeftOutNodes::add(int number, std::complex<double> nodeLoad, std::complex<double> nodeGeneration) {
    numbers.push_back(number);
    load += nodeLoad;
    generation += nodeGeneration;
}

QString LeftOutNodes::summary() const {
    // To a kW, without the zeros that follow.
    const auto mw = [](double value) { return QString::number(roundTo(value, 3) + 0.0, 'g', 15); };
    return QString(
               "Из расчета исключено узлов, не связанных с БУ: %1 (нагрузка %2 МВт, %3 Мвар; генерация %4 "
               "МВт, %5 Мвар)")
        .arg(numbers.size())
        .arg(mw(load.real()), mw(load.imag()), mw(generation.real()), mw(generation.imag()));
}

} // namespace tiz::tizoc
