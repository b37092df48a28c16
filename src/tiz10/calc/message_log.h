#pragma once

#include "platform/base/user.h"
#include "platform/tables/key_chain.h"
#include "tiz10/calc/numerics/radial_tree.h"

#include <QStringList>

/// The table `err_inf` holds the messages of the last calculation or check. Whoever starts one empties it.
/// Leading asterisks grade a message, from one for information to four for a result in doubt; those of the
/// 0.4 kV calculation begin with dots.
namespace tiz::tiz10 {

struct Context;
struct Tables;

void appendMessages(Tables& tables, const QStringList& lines);

/// The layout `err_inf`.
Report messageLogReport(const Tables& tables);
/// Previews it when there are messages, headed by the object and the period that they are about.
void previewMessages(Context& context, const KeyChain& object, const QString& period,
                     Preview mode = Preview::Waiting);

/// How messages quote the value that a complaint is about: "complaint (-7)".
QString withValue(const QString& complaint, double value);

/// How messages name a node, "  12", and a section, "   3-  12".
QString nodeText(int node);
QString sectionText(Ends ends);
/// A section in the messages of the feeder calculation: "    3 -   12".
QString branchText(Ends ends);

} // namespace tiz::tiz10
