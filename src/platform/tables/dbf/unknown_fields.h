#pragma once

#include "platform/tables/dbf/cell.h"
#include "platform/tables/row_type.h"

namespace tiz::dbf {

/// The fields of a layout for which a row type has no column. Their values travel in the row's
/// `UnknownCells`; memo fields, whose content lies in another file, do not.
class UnknownFields {
public:
    UnknownFields(const RowType& type, const Layout& layout);

    /// Takes the cells that are not blank.
    void read(const char* record, void* row) const;
    /// Fills the namesakes of the row's cells. Returns the field that its number does not fit, if any.
    [[nodiscard]] const Field* write(const void* row, char* record) const;

private:
    const RowType* type_;
    std::vector<Cell> cells_;
};

} // namespace tiz::dbf
