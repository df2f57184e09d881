// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

// The names under which the Conclusions window saves, as the student types them.
namespace sorvelia::ui {

inline constexpr const char *kTextNameStart = "A:\\grabe su conclusión";
inline constexpr const char *kPictureNameStart = "A:\\grabe la imagen.bmp";
// What a click in a name box leaves there.
inline constexpr const char *kNamePrefix = "A:\\";

inline constexpr const char *kCheckPathMessage = "Verifique el nombre o camino de grabación!";
inline constexpr const char *kNoExtensionMessage
    = "No coloque la extensión del archivo, sólo el nombre";
inline constexpr const char *kPictureSavedMessage
    = "La Figura Ha Sido Guardada Sastifactoriamente!";

// Beside a name box: where the file will be written, or that a file name is missing.
inline constexpr const char *kSavePathHintStart = "Se guardará en ";
inline constexpr const char *kNoFileNameHint = "Escriba el nombre del archivo";

// The typed name with ".txt" after it, whatever it already ends in; nothing when no file name
// is left to save under ("A:\", a folder, an empty box).
std::optional<QString> textFileName(const QString &typed);
// The typed name with ".bmp" after it. The box's first text already ends in ".bmp" and keeps
// its one extension.
std::optional<QString> pictureFileName(const QString &typed);
// Whether an edit of the picture name brought a dot into it: the student is to type the name
// only.
bool editAddsDot(const QString &before, const QString &after);
// The hint for a file saved at realPath, in the system's own spelling; with no path, the hint that
// the name is missing.
QString savePathHint(const std::optional<QString> &realPath);

} // namespace sorvelia::ui
