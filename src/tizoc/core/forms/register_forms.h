#pragma once

#include "platform/ui/form.h"
#include "tizoc/core/context.h"

namespace tiz::tizoc {

/// The window `name_rn`: the name, report mark and colour of every district.
class DistrictsForm : public Form {
public:
    DistrictsForm(Shell& shell, Context& context);
};

/// The window `grraion`: ranges of node numbers, from which nodes and branches get their districts.
class DistrictRangesForm : public Form {
public:
    DistrictRangesForm(Shell& shell, Context& context);

private:
    void onClose() override { raion_.pack(); }

    Table<DistrictRange>& raion_;
};

/// The window `grstat`: the static load characteristics.
class CharacteristicsForm : public Form {
public:
    CharacteristicsForm(Shell& shell, Context& context);
};

} // namespace tiz::tizoc
