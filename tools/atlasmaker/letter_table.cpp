// SPDX-License-Identifier: MIT
#include "tools/atlasmaker/letter_table.h"

#include <cstdio>

#include "tablet/screen_layout.h"
#include "tools/atlasmaker/html_text.h"
#include "tools/atlasmaker/picture_png.h"

namespace atlasmaker {

namespace {

// What the tablet pictures draw on: nothing left of x 0, right of x 303 (the panel's side of
// the screen), above y 14 (the menu bar) or below y 307 (the message rows). The page shows the
// picture cut to this part.
constexpr int kDrawnRight = 304;
constexpr int kDrawnTop = 14;
constexpr int kDrawnBottom = 308;

std::string percent(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4f%%", value);
    return text;
}

}  // namespace

std::string letter_table(const tablet::TabletInfo& info, const buffers::TabletGrid& grid) {
    std::string html =
        "<table class=\"letter-table\" data-tablet=\"" + lower_case(info.name) +
        "\">\n<caption>The letters of the " + info.name +
        " tablet, rows and columns counted from 1 at the top left; a square's "
        "variant letters follow its principal letter after a slash</caption>\n<thead><tr>"
        "<td></td>";
    for (int column = 0; column < tablet::kTabletColumns; ++column) {
        html += "<th scope=\"col\">" + std::to_string(column + 1) + "</th>";
    }
    html += "</tr></thead>\n<tbody>\n";
    for (int row = 0; row < tablet::kTabletRows; ++row) {
        html += "<tr><th scope=\"row\">" + std::to_string(row + 1) + "</th>";
        for (int column = 0; column < tablet::kTabletColumns; ++column) {
            const std::string text = grid.at(column, row).text;
            html += "<td data-square=\"" + std::to_string(column) + "," + std::to_string(row) +
                    "\">" + escaped(text.substr(0, 1));
            if (text.size() > 1)
                html += "<span class=\"alt\">" + escaped(text.substr(1)) + "</span>";
            html += "</td>";
        }
        html += "</tr>\n";
    }
    return html + "</tbody>\n</table>\n";
}

std::string tablet_figure(const tablet::TabletInfo& info) {
    const double drawn_height = kDrawnBottom - kDrawnTop;
    std::string html = "<figure class=\"picture\" data-squares-left=\"" +
                       std::to_string(tablet::kSquaresLeft) + "\" data-squares-top=\"" +
                       std::to_string(tablet::kSquaresTop) + "\" data-square-width=\"" +
                       std::to_string(tablet::kSquareWidth) + "\" data-square-height=\"" +
                       std::to_string(tablet::kSquareHeight) + "\" data-frame-width=\"" +
                       std::to_string(kFrameWidth) + "\" data-frame-height=\"" +
                       std::to_string(kFrameHeight) + "\">\n";
    html += "<div class=\"ruled\">\n";
    // The cut: the drawn part of the 640x350 frame, kept at the 4:3 screen's proportions.
    char ratio[64];
    std::snprintf(ratio, sizeof ratio, "%d / %.1f", kDrawnRight,
                  drawn_height * kShownHeight / kFrameHeight);
    html += "<div class=\"cut\" style=\"aspect-ratio: " + std::string(ratio) + "\">\n";
    html += "<div class=\"frame\" style=\"width: " + percent(100.0 * kFrameWidth / kDrawnRight) +
            "; height: " + percent(100.0 * kFrameHeight / drawn_height) +
            "; top: " + percent(-100.0 * kDrawnTop / drawn_height) + "\">\n";
    html += "<img src=\"" + file_of(info, ".png") + "\" width=\"" + std::to_string(kShownWidth) +
            "\" height=\"" + std::to_string(kShownHeight) + "\" alt=\"The " + info.name +
            " tablet as veldran shows it: 12 columns by 13 rows of lettered squares, the great "
            "cross through the middle and a sub-quadrant in each corner. Its letters are given "
            "as a table below.\">\n";
    html += "<div class=\"overlay\" aria-hidden=\"true\"></div>\n</div>\n</div>\n";
    // The numbers round the picture, each over the middle of its column or beside its row; on a
    // small picture the even ones stand below it and to its right ("even").
    html += "<div class=\"numbers\" aria-hidden=\"true\">";
    for (int column = 0; column < tablet::kTabletColumns; ++column) {
        const double x = tablet::kSquaresLeft + tablet::kSquareWidth * (column + 0.5);
        html += std::string("<span class=\"column") + (column % 2 == 1 ? " even" : "") +
                "\" style=\"left: " + percent(100.0 * x / kDrawnRight) + "\">" +
                std::to_string(column + 1) + "</span>";
    }
    for (int row = 0; row < tablet::kTabletRows; ++row) {
        const double y = tablet::kSquaresTop + tablet::kSquareHeight * (row + 0.5) - kDrawnTop;
        html += std::string("<span class=\"row") + (row % 2 == 1 ? " even" : "") +
                "\" style=\"top: " + percent(100.0 * y / drawn_height) + "\">" +
                std::to_string(row + 1) + "</span>";
    }
    html += "</div>\n</div>\n";
    // The script replaces the caption by how to outline a name, and then by the name outlined.
    html +=
        "<figcaption><p class=\"where\" aria-live=\"polite\">Each name lists its squares "
        "beside it as (row, column), counted from 1 at the top left.</p></figcaption>\n"
        "</figure>\n";
    return html;
}

}  // namespace atlasmaker
