#pragma once

#include "platform/ui/form.h"
#include "platform/ui/grid.h"
#include "tizoc/calc/corona/corona_groups.h"

namespace tiz::tizoc {

struct Context;

/// The window `korona`: the groups of overhead lines, and the calculation of their corona losses.
class CoronaForm : public Form {
public:
    CoronaForm(Shell& shell, Context& context);

private:
    void onOpen() override;

    void addColumns();
    Control& weatherFields();
    Control& buttons();
    void changeList(const Action& change);
    void calculate();

    Context& context_;
    Grid<CoronaGroup>& groups_;
    Weather weather_; ///< what "Применить для всех линий" writes
};

/// The window `mec_kor`: the shares of the months in the annual corona losses. It stays open until they total
/// 100.
class CoronaSharesForm : public Form {
public:
    CoronaSharesForm(Shell& shell, Context& context);

private:
    void onRefresh() override;
    bool mayClose() override;

    Context& context_;
};

} // namespace tiz::tizoc
