#pragma once

#include <QString>
#include <functional>
#include <vector>

class QWidget;

// The register windows in the order the program creates them, after the login, launcher and
// change-password windows.
struct RegisterEntry {
    std::function<QWidget*()> create;
};
const std::vector<RegisterEntry>& registerWindowTable();
