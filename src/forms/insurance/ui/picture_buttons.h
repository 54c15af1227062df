#pragma once
// The buttons of the insurance screens that carry a picture of the picture folder: made with the
// picture's file name, and given their pictures when the screen loads.

#include <QString>

class QPushButton;
class QWidget;

namespace lm::forms
{

QPushButton* PictureButton(const QString& name, const QString& caption, const QString& tip,
                           const QString& picture);
// Every picture button of `form` takes its picture from the picture folder `bmpDir`.
void PictureButtons_Load(QWidget* form, const QString& bmpDir);

} // namespace lm::forms
