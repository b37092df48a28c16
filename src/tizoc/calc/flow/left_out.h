#pragma once

#include <QString>

#include <complex>
#include <vector>

namespace tiz::tizoc {

/// The nodes that a power flow takes out, since no balancing node supplies the part of the network they are
/// in, of the parts that have a load or a generation. The results then lack what those take and give.
class LeftOutNodes {
public:
    bool empty() const { return nodes_.empty(); }
    std::vector<int> numbers() const;
    /// The load as the run takes it, corrected and at nominal voltage, and the generation: MW, Mvar.
    void add(int number, std::complex<double> load, std::complex<double> generation);

    /// Those that are not among `numbers`.
    LeftOutNodes except(const std::vector<int>& numbers) const;

    /// What the end of the run says of them.
    QString summary() const;

private:
    struct LeftOutNode {
        int number = 0;
        std::complex<double> load;
        std::complex<double> generation;
    };
    std::vector<LeftOutNode> nodes_;
};

} // namespace tiz::tizoc
