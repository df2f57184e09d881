// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TALVIN2/SaveNames.h"

#include <QDir>
#include <algorithm>

namespace sorvelia::ui {

namespace {

// Turns a name box's text into the name to save under, refusing a text with only blanks after its
// last separator, and words the hint for the path.
bool hasFileName(const QString &typed)
{
    // For "A:\" the cut is 2 and nothing is left; for "A:x" it is 1, leaving "x"; with no
    // separator it is -1 and the whole text counts.
    const qsizetype cut = std::max({typed.lastIndexOf(u'\\'), typed.lastIndexOf(u'/'),
                                    typed.size() >= 2 && typed[1] == u':' ? qsizetype(1) : -1});
    return !typed.mid(cut + 1).trimmed().isEmpty();
}

} // namespace

std::optional<QString> textFileName(const QString &typed)
{
    if (!hasFileName(typed))
        return std::nullopt;
    return typed + QStringLiteral(".txt");
}

std::optional<QString> pictureFileName(const QString &typed)
{
    if (!hasFileName(typed))
        return std::nullopt;
    if (typed == QString::fromUtf8(kPictureNameStart))
        return typed;
    return typed + QStringLiteral(".bmp");
}

bool editAddsDot(const QString &before, const QString &after)
{
    return after.count(u'.') > before.count(u'.');
}

QString savePathHint(const std::optional<QString> &realPath)
{
    if (!realPath)
        return QString::fromUtf8(kNoFileNameHint);
    return QString::fromUtf8(kSavePathHintStart) + QDir::toNativeSeparators(*realPath);
}

} // namespace sorvelia::ui
