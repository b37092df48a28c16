#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace tiz {

struct FileContent;

/// Replaces several files of one folder, and removes others there, as one, also across a kill.
///
/// A journal beside the files lists them. It appears in one step before anything else is written, and
/// again, in one step, once a draft of every new content and a backup of every old file are on the disk.
/// From then on the drafts are renamed into place, and removing the journal ends the replacement. So a
/// replacement that was cut short is finished when its journal says that the drafts are complete, and
/// undone otherwise. After a fault the old files are as they were, unless the disk failed for good while
/// undoing: then the next `finishReplacements` leaves the group wholly old or wholly new.
/// A lock beside the journal keeps other programs off the group while its files are replaced; "in use" of
/// the folder when another holds it.
void replaceGroup(const std::vector<FileContent>& files, const QStringList& removed);

/// Finishes or undoes every replacement of a group in the folder that was cut short, and clears its drafts
/// and backups. Writes nothing when there is none. While another program is still replacing a group, leaves
/// it alone and faults with "in use" of the folder.
void finishReplacements(const QString& folder);

/// Finishes or undoes a replacement of these files of one folder that was cut short, as `finishReplacements`
/// does, and touches no other group. False, changing nothing, when the journal beside the first file tells of
/// a replacement that another program is still doing, or of one that lists another file, or when it cannot
/// be finished for a disk that cannot be written.
bool finishReplacementOf(const QStringList& files);

/// The name under which a file's new content is written beside it before it takes the file's place.
QString draftOf(const QString& path);

/// Whether a draft or a backup of a replacement lies beside the file, as after a replacement without a
/// journal that was cut short.
bool hasLeftovers(const QString& path);

} // namespace tiz
