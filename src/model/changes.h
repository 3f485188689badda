// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <variant>
#include <vector>

// What a window model tells the face that draws it, in the order it happened. Controls are
// named by their object names ("Label1(3)").
namespace model {

// A handler wrote a text box's text or a label's caption; spoken is what a screen reader
// says of it now ("沈降速度 (cm/s): 0.12345"), empty for a control it does not read out.
struct Written {
    std::string control;
    std::string value;
    std::string spoken;
};

// A line added at a log's end.
struct LineAdded {
    std::string control;
    std::string line;
    std::string spoken;
};

// A log emptied.
struct LogCleared {
    std::string control;
};

// A described control's tip and spoken name now.
struct TipChanged {
    std::string control;
    std::string tip;
    std::string spokenName;
};

// A message with one OK button.
struct MessageShown {
    std::string text;
};

// The record the window keeps for its companion changed.
struct RecordChanged { };

// A click started a run in steps; the face steps it (WindowModel::step).
struct RunStarted {
    int run;
};

// A button can be clicked, or not: so many runs it started are under way.
struct ButtonEnabled {
    std::string control;
    bool enabled;
};

// Runs are under way in the window, or none is any more.
struct BusyChanged {
    bool busy;
};

using Change = std::variant<Written, LineAdded, LogCleared, TipChanged, MessageShown, RecordChanged, RunStarted,
    ButtonEnabled, BusyChanged>;
using Changes = std::vector<Change>;

// Visits a change with one lambda per kind: std::visit(Overloaded{...}, change).
template <class... Visitors> struct Overloaded : Visitors... {
    using Visitors::operator()...;
};
template <class... Visitors> Overloaded(Visitors...) -> Overloaded<Visitors...>;

} // namespace model
