/*
 * Opens the working copy of a feeder or a 0.4 kV line and supplies what depends on the kind:
 * scene, layout, write-back, defaults for new rows and clipboard tables. Opening makes sure there
 * is a section, completes the nodes in the stored table and copies this scheme's nodes into
 * tmpuzl. After that the layout command and the scene work on tmpuzl and tmplin, and writeBack()
 * hands the whole scheme over for storing.
 */
#include "tiz10/diagram/open_scheme.h"

#include "tiz10/calc/scheme/write_back.h"
#include "tiz10/core/context.h"
#include "tiz10/diagram/layout.h"
#include "tiz10/diagram/scene/feeder_scene.h"

namespace tiz::tiz10 {
namespace {

constexpr double newFeederLineKm = 0.5;
constexpr double newLowVoltageLineMetres = 100;

// Returns a copy, and a default row when the key is not found, so callers read default values
// instead of having to handle a deleted parent.
template <class Row>
Row rowOrBlank(const Table<Row>& table, const KeyChain& key) {
    const RowId id = table.find(key);
    return id == noRow ? Row() : table[id];
}

// s_tran is set along with the mark because the scene takes a line's cross-section from it.
FeederSection firstFeederSection() {
    FeederSection line;
    line.nyzlk = 1;
    line.tip_el = ElementKind::Line;
    line.kodel = "AC-70";
    line.dl = 1;
    line.s_tran = 70;
    line.tip_nagr = LoadKind::Proportional;
    line.tip_graf = 1;
    return line;
}

LineSection firstLineSection() {
    LineSection line;
    line.nyzlk = 1;
    line.kodel = line.kodel0 = "AC- 35";
    line.dl = newLowVoltageLineMetres;
    return line;
}

} // namespace

OpenFeeder::OpenFeeder(Context& context, const KeyChain& key)
    : FeederScheme(context.tables, key), context_(context) {
    // Comes before graf(), which does nothing for a scheme without lines and would leave the new
    // diagram without nodes.
    if (tmplin.isEmpty())
        tmplin.append(firstFeederSection());
    // The completion is written to the stored table itself, so opening a feeder can already add or
    // delete node rows there, before any writeBack().
    Table<FeederNode>& stored = context.tables.uch_uzf;
    graf(tmplin, stored, key, centre().unom, Layout::Complete);
    tmpuzl.replaceAll(stored.rows(stored.under(key)));
}

Centre OpenFeeder::centre() const {
    return rowOrBlank(context_.tables.zentr, parentOf(owner()));
}

// The centre and the feeder are looked up for each scene, so changed voltages show at the next
// build.
BuiltScene OpenFeeder::build(const SceneRequest& request) const {
    const Centre bus = centre();
    const double k_min = rowOrBlank(context_.tables.fider, owner()).k_min;
    return sxema(tmpuzl, tmplin, {bus.unom, bus.umax, bus.umin, k_min}, request);
}

// Rebuild empties the table it is given. That suits tmpuzl, which holds one scheme, but would
// delete the other feeders' nodes from the stored table.
void OpenFeeder::layOut() {
    graf(tmplin, tmpuzl, owner(), centre().unom, Layout::Rebuild);
}

void OpenFeeder::writeBack() const {
    rvs10(context_, *this);
}

FeederNode OpenFeeder::newNode() const {
    FeederNode node;
    node.unom = centre().unom;
    return node;
}

FeederSection OpenFeeder::newLine() const {
    FeederSection line;
    line.tip_el = ElementKind::Line;
    line.kodel = context_.preferences.pmarkp;
    line.dl = newFeederLineKm;
    return line;
}

// Each kind of scheme has its own clipboard tables. They belong to the context and not to this
// object, so copied rows outlast the diagram.
Table<FeederNode>& OpenFeeder::clipboardNodes() const {
    return context_.tables.buffu;
}

Table<FeederSection>& OpenFeeder::clipboardSections() const {
    return context_.tables.buffv;
}

// line_ is copied at opening, unlike the feeder's supply data, so build() keeps using those values
// however the stored row changes.
OpenLine::OpenLine(Context& context, const KeyChain& key)
    : LineScheme(context.tables, key), context_(context), line_(rowOrBlank(context.tables.fid04, key)) {
    if (tmplin.isEmpty())
        tmplin.append(firstLineSection());
    Table<LineNode>& stored = context.tables.uch_u04;
    graf04(tmplin, stored, key, Layout::Complete);
    tmpuzl.replaceAll(stored.rows(stored.under(key)));
}

BuiltScene OpenLine::build(const SceneRequest& request) const {
    return sxem04(tmpuzl, tmplin, {line_.k_zap, line_.umx, line_.umn, line_.k_min, context_.period.days()},
                  request);
}

void OpenLine::layOut() {
    graf04(tmplin, tmpuzl, owner(), Layout::Rebuild);
}

void OpenLine::writeBack() const {
    rvs04(context_, *this);
}

// Both wires start with the one remembered mark.
LineSection OpenLine::newLine() const {
    LineSection line;
    line.kodel = line.kodel0 = context_.preferences.pmarkp;
    line.dl = newLowVoltageLineMetres;
    return line;
}

Table<LineNode>& OpenLine::clipboardNodes() const {
    return context_.tables.buf4u;
}

Table<LineSection>& OpenLine::clipboardSections() const {
    return context_.tables.buf4v;
}

} // namespace tiz::tiz10
