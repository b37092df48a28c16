#pragma once

#include <QString>

/// Workbooks in which the user edits input data and reads them back. `object` is the district or feeder, or
/// anything in it. Exporters (xexp…) and importers (ximp…) do all their talking to the user themselves; an
/// importer changes nothing unless the whole sheet can be read, and tells whether it read it.
namespace tiz::tiz10 {

struct Context;
struct ObjectPath;

/// The feeders of a district. Rows that name no feeder of the district are skipped.
void xexpf(Context& context, const ObjectPath& object);
bool ximpf(Context& context, const ObjectPath& object);

/// The 0.4 kV lines of a district. A row that names no line becomes the next line of its feeder.
void xexp04(Context& context, const ObjectPath& object);
bool ximp04(Context& context, const ObjectPath& object);

/// The transformers of a district. Only those whose load is given as energy are read back.
void xexptp(Context& context, const ObjectPath& object);
bool ximptp(Context& context, const ObjectPath& object);

/// The sections of a feeder's 0.4 kV lines. A row that names no section becomes a new one.
void xexpu04(Context& context, const ObjectPath& object);
bool ximpu04(Context& context, const ObjectPath& object);

} // namespace tiz::tiz10
