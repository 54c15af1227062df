#include "forms/insurance/ui/picture_buttons.h"

#include "base/files.h"

#include <QIcon>
#include <QPixmap>
#include <QPushButton>

namespace lm::forms
{

namespace
{
const char* const kPicture = "picture";
}

QPushButton* PictureButton(const QString& name, const QString& caption, const QString& tip,
                           const QString& picture)
{
    auto* b = new QPushButton(caption);
    b->setObjectName(name);
    b->setToolTip(tip);
    b->setProperty(kPicture, picture);
    return b;
}

void PictureButtons_Load(QWidget* form, const QString& bmpDir)
{
    for (QPushButton* b : form->findChildren<QPushButton*>())
        if (const QString picture = b->property(kPicture).toString(); !picture.isEmpty())
            b->setIcon(QIcon(QPixmap(Picture_Path(bmpDir, picture))));
}

} // namespace lm::forms
