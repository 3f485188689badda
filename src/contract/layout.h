// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

// A window described as data: what each control is, where it sits and how it looks.
// Tables of these live with each window; ui::Form turns any of them into a real window.
namespace ui {

enum class Kind { Label, TextBox, CommandButton, OptionButton, RichTextBox };
enum class Align { Left, Center, Right };
enum class Charset { Western, Japanese };

struct Rgb {
    int red, green, blue;
};

inline constexpr Rgb kWhite{255, 255, 255};

struct Font {
    std::string_view family; // empty: the system's default font
    double points = 0;       // 0: the system's default size
    bool italic = false;
    Charset charset = Charset::Japanese;
};

inline constexpr Font kSystemFont{};

// A rectangle in twips (1/1440 inch), relative to the window's client area.
struct Twips {
    int left, top, width, height;
};

// 1440 twips per inch at 96 logical dots per inch: 15 twips to a device-independent pixel.
constexpr int toPixels(int twips) { return (2 * twips + 15) / 30; } // rounded to nearest

// "Text1", or an element of a control array such as {"Label1", 3}.
struct ControlName {
    std::string_view name;
    int index = -1;

    constexpr ControlName() = default; // for tables of tests
    constexpr ControlName(const char* n)
        : name(n)
    {
    }
    constexpr ControlName(std::string_view n, int i)
        : name(n),
          index(i)
    {
    }

    // "Label1" or "Label1(3)": the widget's objectName.
    std::string objectName() const
    {
        return index < 0 ? std::string(name) : std::string(name) + "(" + std::to_string(index) + ")";
    }
};

struct Control {
    ControlName name;
    Kind kind;
    std::string_view caption; // a label's or button's caption, a text box's initial text
    Twips rect;
    Font font = kSystemFont;
    Align align = Align::Left;
    std::optional<Rgb> foreground = std::nullopt; // labels default to white
    std::optional<Rgb> background = std::nullopt;
};

class Panel;

// The most characters a number in a tip takes; a longer one is shortened (numtext).
inline constexpr std::size_t kLongestFigure = 24;

// What a control means, for a screen reader and for a student pointing at it. Nothing here
// moves or restyles a control. A described label shows a result: it can be reached with Tab,
// selected and copied, and is read out as its name followed by what it shows.
struct Description {
    ControlName name;
    std::string_view displayName;      // a field as messages name it: "紛体直径" (empty for a result)
    std::string_view accessibleName;   // "紛体直径 (μm)"
    std::string_view toolTip;          // what it means, with its unit
    std::string_view enterClicks = {}; // a text box: the button that Enter in it presses
    // A line added to the tip, worked out from the window's current values; empty for none.
    std::string (*liveNote)(const Panel& window) = nullptr;
};

// Controls are listed in tab order.
struct FormLayout {
    std::string_view name;    // "Form1": the window's objectName
    std::string_view caption; // its title
    Twips client;             // where the client area sits on the screen
    std::span<const Control> controls;
    std::span<const Description> descriptions = {};
    std::string_view helpPage = {}; // what F1 shows: a page of the program's resources
};

// What the table says the control means; null for one it does not describe.
constexpr const Description* describedIn(const FormLayout& table, std::string_view objectName)
{
    for (const Description& d : table.descriptions) {
        if (d.name.objectName() == objectName)
            return &d;
    }
    return nullptr;
}

// A described label shows a result: reached with Tab, copied, read out with its value. The
// other labels are captions.
constexpr bool showsResult(const FormLayout& table, const Control& control)
{
    return control.kind == Kind::Label && describedIn(table, control.name.objectName());
}

// Where a window's charts are offered.
struct CompanionLayout {
    std::string_view caption; // the companion's title
    std::string_view command; // the entry of the anchor's context menu that opens it, also Ctrl+G
    ControlName anchor;       // the control whose results it shows
};

} // namespace ui
