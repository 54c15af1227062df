#pragma once
// The six menus of the main window as one table: each row is a menu item with its caption and key and
// either the steps of the common command skeleton (checks, then opening a screen with its modes) or a
// handler of its own. One dispatcher runs every row.

#include "app/menu_host.h"

#include <QString>
#include <QVector>
#include <functional>
#include <optional>

namespace lm::app
{

// Steps of the command skeleton, run in the row's order; the first failing step stops the command.
enum class Step {
    EcrbGuard,       // the e-CRB exchange must not be running
    LineGuard,       // no line transfer may be running
    OpenCheck,       // the screen(s) to open must not be open already
    Vehicle,         // the board's vehicle, required
    VehicleOptional, // the board's vehicle when the board is loaded
    Periodic,        // the periodic-inspection question with the row's label
    OtherPc,         // the line PC must answer
    LineRefresh,     // reload MESINIT.ini when it changed
    Prerequisite,    // the job's finished steps
    Reserved,        // the question before reserving a reserved job again
    VehicleKind,     // the car model's 種別
};

struct Prereq {
    quint32 mask = 0;
    int mode = 0; // 0 every bit, 1 any bit
    QString stepName;
    bool refuseTwoWheeled = false;
};

struct MenuItemDecl {
    QString item;    // mnuInput_A ...
    QString parent;  // the menu or submenu item it stands in
    QString caption; // with its "&" accelerator
    QString key;     // shortcut ("Shift+F1"); empty when none
    bool separatorBefore = false;
    bool submenu = false; // a submenu without a command of its own

    QVector<Step> steps;
    std::optional<ScreenId> screen;             // the screen the skeleton opens
    std::function<ScreenId()> screenOf;         // when the screen depends on the settings
    QVector<ScreenId> openChecks;               // screens of the open check (default: the screen)
    std::function<QVector<Prereq>()> prereqsOf; // the prerequisites, in order
    // The screen's opening and its hand-over's mode, when the row names one (default: its first mode).
    std::function<ScreenOpening(MenuHost&, ScreenId)> openingOf;
    QString label;                             // label of the periodic-inspection question
    bool boardUntouched = false;               // opening leaves the board as it is
    std::function<void(MenuHost&)> beforeOpen; // further globals the row sets on opening
    std::function<bool(MenuHost&)> check;      // replaces the prerequisite test when set

    // A command with steps of its own replaces the skeleton.
    std::function<void(MenuHost&, const MenuItemDecl&)> handler;
};

// The six top-level menus (item name, caption), in menu-bar order.
QVector<std::pair<QString, QString>> MainMenus();
// Every item of the six menus in menu order.
const QVector<MenuItemDecl>& MenuTable();
const MenuItemDecl* MenuItem_Find(const QString& item);

// Runs the skeleton of a row: its steps in order, then the opening, handed what the board hands beyond the
// mode. False when a step stopped it.
bool MenuCommand_RunSkeleton(MenuHost& host, const MenuItemDecl& row, const BoardHandOff& handOff = {});
// Runs a row: its own handler, or the skeleton.
void MenuCommand_Run(MenuHost& host, const MenuItemDecl& row, const BoardHandOff& handOff = {});
// Runs the command of an item by name; false for an unknown item.
bool MenuCommand_Run(MenuHost& host, const QString& item, const BoardHandOff& handOff = {});

// The opening step: hourglass, board minimised, screen loaded with its opening and what the board hands.
bool MenuCommand_Open(MenuHost& host, const ScreenOpening& opening, bool boardUntouched = false,
                      const BoardHandOff& handOff = {});

} // namespace lm::app
