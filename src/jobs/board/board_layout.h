#pragma once
// What the configuration makes of the board and the main window's menus: the columns and header panels
// that the display word shows, the menu entries, header captions and buttons of the shop's set-up, and
// the colours of the line-status lamps. Plain values, applied by the board screen.

#include "jobs/board/board_settings.h"

#include <QString>
#include <QVector>
#include <array>
#include <functional>
#include <optional>

namespace lm::jobs
{

// Grid columns and the header panels 0, 18, 19 and 20 (twips).
struct GridLayout {
    std::array<bool, 29> colVisible{};
    std::array<int, 29> colWidth{};
    std::array<bool, 29> colCentred{};
    QString panel18Caption = QStringLiteral("表示①"), panel20Caption = QStringLiteral("表示②");
    int panel18Width = 1455, panel20Width = 1005, panel20Left = 13125;
    bool panel0Visible = false, panel19Visible = false;
    int button9Width = 3240;
    int splitDisplay = 2;
    // The design-time state of the board.
    static GridLayout design();
};

// Applies a display word to the layout (the lamp-type field acts only on a first application or when it
// changes the visibility of the lamp-type panel; widening the second column for value 0 happens always).
void DispSet_Layout(GridLayout& g, int value, bool firstActivate, bool button9Visible, bool userVariantA);

// One menu entry's change: -1 leaves a state alone; an empty caption keeps the caption.
struct MenuChange {
    QString item;
    int visible = -1;
    int enabled = -1;
    QString caption;
};

struct MenuSetPlan {
    QVector<MenuChange> menus;
    std::array<QString, 18> panelCaption; // panels 4-8 and 11-17 (others untouched)
    std::array<bool, 18> panelCaptionSet{};
    QString panel12Tag;
    QString button2Caption, button2Tip, button2Picture;
    bool holidaySet = false;
    bool button9Visible = false;
    int headerTop = 30, headerHeight = 1365; // panels 18 and 20
};
// The configuration's menus, captions and buttons (the later steps override the earlier ones).
MenuSetPlan Menu_SetPlan(const BoardSettings& s, int boardEndButtonMode);

// The main window's separator action that stands for a separator entry of the menus (mnuPrintSepa4 ...);
// empty for one our menus do not have.
QString Menu_SeparatorAction(const QString& separator);

// The folder of the progress-flag tool in debug mode: "D:\ﾂｰﾙ" when its 進捗更新\ProgressFlag.exe exists,
// else "G:\ﾂｰﾙ" when it exists there, else empty. `exists` is asked with the configured path.
QString FlagTool_Dir(const std::function<bool(const QString&)>& exists);
// The tool's folder and its program under a folder FlagTool_Dir found, joined by this system's separator.
QString FlagTool_Folder(const QString& dir);
QString FlagTool_Program(const QString& dir);

// The scanner button takes the request button's place when that one is hidden.
inline bool scannerTakesRequestPlace(bool requestVisible, bool scannerAvailable)
{
    return !requestVisible && scannerAvailable;
}

// A lamp's background and text colours (RGB) for a signal.
struct LampColours {
    unsigned back, fore;
};
inline LampColours lampColours(bool on)
{
    return on ? LampColours{0x00FF00, 0x000000} : LampColours{0xFF0000, 0xFFFFFF};
}

// Whether lamp rows 1 (port 1) and 2 (port 2) are enabled, and the captions of their first labels.
struct LampRows {
    bool row1Enabled = false, row2Enabled = false;
    QString row1Caption, row2Caption;
};
LampRows Lamp_Rows(const BoardSettings& s);

// What a port signal does to lamp `label`: the signal lamps are labels 3-9 (port 1) and 11-17 (port 2);
// 2 and 10 are the rows' captions. A lamp outside those, or one whose row is off (`enabled` is asked only
// for a signal lamp), is left as it is; idle takes the button face, on/off the signal colours.
enum class LampSignal { Off, On, Idle };
struct LampPaint {
    enum class Kind { Leave, Face, Signal };
    Kind kind = Kind::Leave;
    LampColours colours{};
};
LampPaint Lamp_Paint(int label, LampSignal signal, const std::function<bool(int label)>& enabled);
// The colours the lamp takes by that rule, the button face being `face`; none when it is left as it is.
std::optional<LampColours> Lamp_Colours(int label, LampSignal signal, LampColours face,
                                        const std::function<bool(int label)>& enabled);

} // namespace lm::jobs
