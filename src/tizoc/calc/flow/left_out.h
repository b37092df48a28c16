#pragma once

#include <QString>

#include <complex>
#include <vector>

namespace tiz::tizoc {

/// The nodes that a power flow takes out, since no balancing node supplies the part of the network they are
/// in, of the parts that have a load or a generation. The results then lack what those take and give.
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
