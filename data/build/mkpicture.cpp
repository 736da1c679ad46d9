// zarn_mkpicture FOLDER: draws the start view's default pictures into FOLDER,
// "worldmap Isaiah 40-8.jpg" and "KV worldmap.jpg": a plain world map, the
// first with the verse beneath it. The build runs it to lay out the program
// folder (with the offscreen platform: nothing is shown).
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>

#include <cstdio>
#include <utility>
#include <vector>

namespace {

using Outline = std::vector<std::pair<double, double>>;  // longitude, latitude

// Coarse outlines of the land, enough to be known at a glance.
const std::vector<Outline>& Land()
{
    // Each outline lists its corners in order around the coast, with west and south negative. The
    // last corner is not joined to the first here; drawPolygon closes the shape. The list is built
    // on the first call and shared by both pictures.
    static const std::vector<Outline> land = {
        // North America
        {{-165, 65}, {-140, 70}, {-110, 72}, {-85, 70}, {-65, 60}, {-55, 50}, {-70, 43}, {-76, 35}, {-81, 25},
            {-90, 29}, {-97, 26}, {-97, 18}, {-88, 15}, {-83, 9}, {-79, 8}, {-92, 14}, {-105, 20}, {-112, 30},
            {-118, 34}, {-124, 40}, {-125, 48}, {-135, 57}, {-150, 60}, {-165, 60}},
        // Greenland
        {{-55, 60}, {-45, 60}, {-20, 70}, {-20, 80}, {-40, 83}, {-60, 80}, {-70, 76}, {-55, 70}},
        // South America
        {{-80, 8}, {-72, 12}, {-60, 10}, {-50, 0}, {-35, -6}, {-38, -15}, {-48, -26}, {-58, -38}, {-65, -42},
            {-68, -55}, {-74, -50}, {-72, -35}, {-70, -18}, {-81, -5}},
        // Europe and Asia
        {{-10, 36}, {-9, 43}, {-2, 44}, {-5, 48}, {2, 51}, {8, 55}, {5, 62}, {15, 69}, {30, 71}, {45, 68},
            {60, 70}, {80, 73}, {100, 77}, {120, 73}, {140, 72}, {160, 70}, {180, 67}, {180, 62}, {160, 60},
            {155, 52}, {140, 45}, {130, 35}, {122, 30}, {120, 22}, {108, 18}, {105, 10}, {100, 2}, {98, 10},
            {92, 20}, {88, 22}, {80, 15}, {77, 8}, {72, 20}, {67, 25}, {57, 25}, {50, 30}, {48, 29}, {56, 24},
            {58, 20}, {52, 16}, {44, 13}, {35, 28}, {33, 31}, {28, 36}, {26, 40}, {22, 37}, {20, 40}, {15, 38},
            {12, 44}, {8, 44}, {3, 43}, {-2, 37}},
        // Africa
        {{-17, 15}, {-15, 24}, {-9, 31}, {-5, 36}, {10, 37}, {11, 33}, {20, 31}, {32, 31}, {34, 28}, {43, 12},
            {51, 12}, {40, -2}, {40, -15}, {35, -24}, {33, -28}, {20, -35}, {18, -30}, {12, -18}, {13, -6},
            {9, 0}, {8, 4}, {-8, 4}, {-16, 12}},
        // Australia, New Zealand
        {{114, -22}, {122, -18}, {130, -12}, {137, -12}, {142, -11}, {146, -19}, {153, -25}, {150, -37},
            {140, -38}, {135, -34}, {130, -32}, {115, -34}},
        {{172, -35}, {178, -38}, {174, -41}, {167, -46}, {171, -44}},
        // Britain, Japan, Madagascar, Borneo, Sumatra
        {{-5, 50}, {2, 51}, {0, 54}, {-3, 58}, {-6, 57}},
        {{130, 31}, {140, 35}, {142, 40}, {141, 45}, {139, 40}, {133, 34}},
        {{44, -25}, {47, -25}, {50, -15}, {49, -12}, {44, -17}},
        {{109, 1}, {117, 7}, {119, 0}, {116, -4}, {110, -3}},
        {{95, 5}, {106, -6}, {102, -4}, {98, 2}},
    };
    return land;
}

// The map: longitude -180..180 and latitude 80..-60 in the rectangle.
QPointF Project(const QRectF& map, double lon, double lat)
{
    // Both directions are linear, and y grows downwards, so the latitude is subtracted from 80. In
    // the 900 by 350 map at (30, 30) a degree is 2.5 pixels each way: longitude 0, latitude 0
    // lands at x = 30 + 450 = 480, y = 30 + 200 = 230. Nothing is clipped: Greenland's 83 degrees
    // gives y = 22.5, above the map but still on the sea drawn around it.
    return {map.left() + (lon + 180.0) / 360.0 * map.width(), map.top() + (80.0 - lat) / 140.0 * map.height()};
}

// Paints from back to front: white ground, sea, grid, land, then the text. The order matters, as
// the land has to cover the grid lines.
QImage DrawMap(bool withVerse)
{
    const int width = 960;
    // The sea ends at y = 390. The taller picture has room below it for the verse (400 to 490) and
    // its reference (495 to 535).
    const int height = withVerse ? 560 : 440;
    QImage image(width, height, QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels, so the fill has to come before any drawing.
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    const QRectF map(30, 30, 900, 350);
    QPainterPath sea;
    sea.addRoundedRect(map.adjusted(-10, -10, 10, 10), 18, 18);
    p.fillPath(sea, QColor(198, 224, 245));

    p.setPen(QPen(QColor(235, 245, 252), 1));
    // The meridians run from -150 to 150, which leaves out the left and right edges; the parallels
    // below include both the top edge at 80 and the bottom one at -60.
    for (int lon = -150; lon <= 150; lon += 30)
        p.drawLine(Project(map, lon, 80), Project(map, lon, -60));
    for (int lat = -60; lat <= 80; lat += 20)
        p.drawLine(Project(map, -180, lat), Project(map, 180, lat));

    // From here on pen and brush belong to the land: a dark green coastline around a lighter green
    // filling.
    p.setPen(QPen(QColor(60, 120, 60), 1.2));
    p.setBrush(QColor(120, 180, 110));
    for (const Outline& outline : Land()) {
        QPolygonF shape;
        for (const auto& [lon, lat] : outline)
            shape << Project(map, lon, lat);
        p.drawPolygon(shape);
    }

    if (withVerse) {
        // Where this font is not installed, Qt puts another in its place, so the line breaks may
        // differ from one machine to the next. Sizes are set in pixels to keep the text
        // independent of the screen resolution.
        QFont serif(QStringLiteral("Liberation Serif"));
        serif.setPixelSize(26);
        serif.setItalic(true);
        p.setFont(serif);
        p.setPen(QColor(30, 50, 100));
        const QRectF verse(20, 400, width - 40, 90);
        p.drawText(verse, Qt::AlignCenter | Qt::TextWordWrap,
            QStringLiteral("The grass withereth, the flower fadeth: but the word of our God shall stand for ever."));
        serif.setItalic(false);
        serif.setPixelSize(20);
        // The painter keeps its own copy of the font, so changes to serif take effect only when it
        // is set again.
        p.setFont(serif);
        p.drawText(QRectF(20, 495, width - 40, 40), Qt::AlignCenter, QStringLiteral("Isaiah 40:8"));
    }
    // Painting has to end before the image is handed to the caller, as a paint device must not go
    // away under an active painter.
    p.end();
    return image;
}

}  // namespace

int main(int argc, char** argv)
{
    // Wrong usage returns 2 and a failed write returns 1, so the build can tell them apart.
    if (argc != 2) {
        std::fputs("usage: zarn_mkpicture FOLDER\n", stderr);
        return 2;
    }
    // Qt needs the application object before fonts are used, so it is created before the first
    // DrawMap.
    QGuiApplication app(argc, argv);
    // Arguments arrive in the system's local encoding, unlike the UTF-8 names below.
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const std::pair<const char*, bool> pictures[] = {{"worldmap Isaiah 40-8.jpg", true}, {"KV worldmap.jpg", false}};
    for (const auto& [name, withVerse] : pictures) {
        const QString path = folder + QStringLiteral("/") + QString::fromUtf8(name);
        // The format is named outright and 85 is the JPEG quality out of 100. save does not create
        // the folder, so it has to exist beforehand. The first failure ends the program, and a
        // picture already written stays.
        if (!DrawMap(withVerse).save(path, "JPG", 85)) {
            std::fprintf(stderr, "zarn_mkpicture: cannot write %s\n", path.toLocal8Bit().constData());
            return 1;
        }
    }
    return 0;
}
