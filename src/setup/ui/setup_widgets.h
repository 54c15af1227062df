#pragma once
// The controls the settings screens are made of, created with their form names, and the few steps that
// show a screen's plain state on them: a code list with its rows, a number field with its format and
// range, the locked look of a choice the line does not allow.

#include "base/value_rules.h"
#include "print/box_limits.h"

#include <QString>
#include <QStringList>
#include <array>
#include <initializer_list>
#include <limits>
#include <optional>
#include <span>

class QCheckBox;
class QGroupBox;
class QLayout;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace lm
{
class CSComboBox;
class ImNumber;
class LvChoice;
} // namespace lm

namespace lm::setup
{

// The " 登録" and " 中断" buttons of a settings screen with their pictures, added to `row`; Esc on the
// screen presses " 中断".
std::array<QPushButton*, 2> registerButtons(QWidget* parent, const QString& array, QLayout* row);

// A control named "<array>_<index>" as the form's control arrays name theirs.
QPushButton* commandButton(QWidget* parent, const QString& array, int index, const QString& caption);
QCheckBox* checkBox(QWidget* parent, const QString& array, int index, const QString& caption);
// A frame named "<array>_<index>", kept in its place of the form's frame array.
QGroupBox* frameOf(std::span<QGroupBox*> frames, const QString& array, int index, const QString& caption,
                   QWidget* parent);
QRadioButton* radioButton(QWidget* parent, const QString& name, const QString& caption);
// Sets the frames under `root` close together (little room above and below each, `side` at most beside
// it; their own room beside them by default), so that a settings page holds its frames in a 1024×768
// window.
void Frames_StandClose(QWidget* root, int side = std::numeric_limits<int>::max());
// A one-line text box of a settings screen, made with its value's rule; a box of the settings is never made
// without one. Each takes only what its value is and says why it refuses or what it cut (the note under
// it, the status line), and holds the text the CP932 settings file keeps:
// - a text that prints: the head its printed items hold (print/box_limits.h);
// - a value of one kind (a code of digits …), at most `length` characters;
// - any other text the settings keep (a folder, an address, a name, an ID), at most `length` characters.
QLineEdit* textBox(QWidget* parent, const QString& name, print::Box printed);
QLineEdit* textBox(QWidget* parent, const QString& name, ValueKind kind, const QString& caption, int length);
QLineEdit* textBox(QWidget* parent, const QString& name, int length);
// The lengths of the settings' texts that print nowhere: a folder or file (the longest path Windows opens,
// as the shared folders are written), an address on the network (a URL, a host) and a short word (an ID,
// a name, a password).
inline constexpr int kSettingPathChars = 259;
inline constexpr int kSettingAddressChars = 255;
inline constexpr int kSettingWordChars = 64;
// A multi-line text box of at most `height` pixels.
QPlainTextEdit* multiLineBox(QWidget* parent, const QString& name, int height);
// An option control of "code;caption" lines; a tick list, or one asked to, reads down the page.
LvChoice* choiceOf(QWidget* parent, const QString& name, const QString& items, bool tickList = false,
                   bool down = false);
// A frame with its caption holding `widgets` one under the other.
QGroupBox* groupOf(QWidget* parent, const QString& caption, std::initializer_list<QWidget*> widgets);
// A multi-line box's text with CR LF line ends, as the settings keep it; and such a text shown in the box
// (set only when it differs, so the cursor stays).
QString plainCrlf(const QPlainTextEdit* box);
void showPlain(QPlainTextEdit* box, const QString& text);
// A list of "code;text" rows that shows the text and keeps the code.
CSComboBox* codeCombo(QWidget* parent, const QString& array, int index);
ImNumber* numberField(QWidget* parent, const QString& array, int index);

// A folder chosen with the browse dialog into the box, ending in "\"; a cancelled dialog leaves the text.
void Folder_BrowseInto(QLineEdit* text, const QString& title, QWidget* owner);

// The locked look: the button-face colour behind the text (or the window colour again).
void setGreyed(QWidget* control, bool greyed);

// Shows a code list: its rows (replaced only when they differ), the row of a code (none for a code no
// row has), enabled and locked look. The code is taken as a copy: the list hands what it shows into the
// screen's state as it is filled, which may be where the code came from.
void showCombo(CSComboBox* combo, const QStringList& rows, QString code, bool enabled, bool greyed);
// Shows a number field: format (also the decimals it takes), range, value (none when empty); its enabled
// state and look are the caller's.
void showNumber(ImNumber* field, std::optional<double> value, const QString& format, double min, double max);
std::optional<double> numberValue(const ImNumber* field);

} // namespace lm::setup
