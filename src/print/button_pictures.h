#pragma once
// The pictures of the command buttons (登録.gif, 削除.gif, ...): small square icons drawn without
// smoothing in the few plain colours of the shipped pictures, so a picture file holds exactly what is
// drawn here. The picture tool writes them into the picture folder that the program ships.

#include <QImage>
#include <QStringList>

namespace lm::print
{

inline constexpr int kButtonPictureSize = 32; // pixels, square

// The program's own icon (its windows and the desktop show it).
inline const QString kProgramPicture = QStringLiteral("Lumesta.gif");

// The file names of every button picture ("登録.gif", "Scanner1.gif", ...).
QStringList ButtonPicture_Names();
// The picture of a file name; a null image for a name that is not a button picture.
QImage ButtonPicture_Draw(const QString& fileName);

} // namespace lm::print
