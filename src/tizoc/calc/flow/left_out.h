#pragma once

#include <QString>

#include <complex>
#include <vector>

namespace tiz::tizoc {

/// The nodes with a load or a generation that a power flow takes out, since no balancing node supplies the
/// part of the network they are in. The results then lack what they take and give.
struct LeftOutNodes {
    std::vector<int> numbers;
    std::complex<double> load;       ///< MW, Mvar, as the run takes it: corrected, at nominal voltage
    std::complex<double> generation; ///< MW, Mvar

    bool empty() const { return numbers.empty(); }
    void add(int number, std::complex<double> nodeLoad, std::complex<double> nodeGeneration);

    /// What the end of the run says of them.
    QString summary() const;
};

} // namespace tiz::tizoc
