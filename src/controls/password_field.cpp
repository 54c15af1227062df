#include "controls/password_field.h"

#include <QApplication>
#include <QLineEdit>
#include <QProxyStyle>

namespace lm
{

namespace
{

// The application's style with "*" as the password character.
class StarMaskStyle : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_LineEdit_PasswordCharacter)
            return '*';
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

QStyle* starMaskStyle()
{
    static QStyle* style = [] {
        auto* s = new StarMaskStyle;
        s->setParent(qApp); // lives as long as the application, after every box that uses it
        return s;
    }();
    return style;
}

} // namespace

void PasswordField_Mask(QLineEdit* field)
{
    field->setStyle(starMaskStyle());
    field->setEchoMode(QLineEdit::Password);
}

} // namespace lm
