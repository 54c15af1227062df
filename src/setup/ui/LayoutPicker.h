#pragma once
// The layout-file picker of the print-settings screens: an overlay listing the layout files of the
// layout folder whose names begin with a panel's prefix; 決定 gives the chosen name (without ".txt") to
// the panel that opened it, 戻る closes it unchanged.

#include "setup/layout_files.h"

#include <QFrame>
#include <QStringList>
#include <array>

class QLabel;
class QListWidget;
class QPushButton;

namespace lm::setup
{

// A layout-name panel: its caption is the chosen layout, its prefix the files it may take.
QPushButton* layoutPanel(QWidget* parent, const QString& name, const QString& prefix);

class LayoutPicker : public QFrame
{
    Q_OBJECT
public:
    explicit LayoutPicker(QWidget* screen);

    // Lists the panel's files under "<word>用ファイルを指定して下さい" and shows itself.
    void open(QPushButton* panel, const QString& word);
    void SSCommand0_Click(int index);

    QLabel* SSPanel0 = nullptr;
    QListWidget* File0 = nullptr;
    std::array<QPushButton*, 2> SSCommand0{};

Q_SIGNALS:
    // The picker opened or closed (the screen locks its tabs and 登録 meanwhile).
    void shown(bool open);
    void chosen(QPushButton* panel);

private:
    QPushButton* panel_ = nullptr;
};

} // namespace lm::setup
