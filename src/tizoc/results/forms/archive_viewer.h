#pragma once

#include "platform/ui/form.h"
#include "shared/forms/month_range_box.h"
#include "tizoc/results/loss_archive.h"

namespace tiz::tizoc {

/// The window `read_arx`: the archived losses of one method over a range of months.
class ArchiveViewer : public Form {
public:
    ArchiveViewer(Shell& shell, Context& context);

private:
    using Output = std::function<void(const PeriodLosses&)>;

    Control& outputButtons();
    Control& outputButton(const QString& caption, const Output& output);
    LossArchive archive() const { return {context_, method_}; }
    int lastMonth() const;
    void listPeriods();
    void deleteMonth();
    void deriveEarlierMonths();
    void onRefresh() override;

    Context& context_;
    LossMethod method_ = LossMethod::AverageLoads; ///< the viewer's own; calculations have theirs
    QStringList periods_;
    QString parxiv_; ///< tag of the range's last month
    MonthRangeBox range_;
};

} // namespace tiz::tizoc
