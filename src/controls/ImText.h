#pragma once
// Text-entry control: a byte limit counted in CP932 (a full-width character counts two), an input format
// ("9" digits, "9A" digits and capital letters, "Ｚ" full-width characters, empty: anything) and a Tag
// text. Change fires whenever the text really changes, by typing or by the program's assignment.

#include <QLineEdit>
#include <optional>

namespace lm
{

class ImText : public QLineEdit
{
    Q_OBJECT
public:
    explicit ImText(QWidget* parent = nullptr);

    // Maximum length in CP932 bytes; 0: no limit.
    int MaxLength() const { return maxBytes_; }
    void setMaxLength(int bytes);
    QString Format() const { return format_; }
    void setFormat(const QString& format);

    // The program's assignment: cut to the byte limit, not filtered by the format.
    void setText(const QString& text);
    QString Text() const { return text(); }
    bool assigning() const { return assigning_; }

    // Free text of the program (code fields keep their code here; the code-list service writes it).
    QString Tag() const;
    void setTag(const QString& tag);

    // The drop-down of the control's kind (switched off by the site settings).
    bool DropDownEnabled() const { return dropDownEnabled_; }
    void setDropDownEnabled(bool enabled) { dropDownEnabled_ = enabled; }

Q_SIGNALS:
    void Change();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    int maxBytes_ = 0;
    QString format_;
    bool dropDownEnabled_ = true;
    bool assigning_ = false;
};

// Typed text in the form a format asks for: full-width digits and letters narrowed for "9" and "9A",
// letters capitalised for "9A", everything widened for "Ｚ". Nothing when a character is not allowed.
std::optional<QString> ImText_Conform(const QString& format, const QString& typed);

} // namespace lm
