// Pictures of "<Picture:" tags in the rendered song at the size the look's "ZpusobVlozeniObr"
// asks for: the printable page width, the natural size, or the picture's own resolution (read
// from the JPEG file), measured in the laid-out document.
#include "RenderFixture.h"
#include "view/RenderSources.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QTemporaryDir>
#include <QTextLayout>

namespace {

// The laid-out size of the picture line: block height and the line's natural width.
QSizeF shownPicture(const QTextDocument& document, int blockNumber) {
    const QTextBlock block = document.findBlockByNumber(blockNumber);
    const QTextLine line = block.layout()->lineAt(0);
    return {line.naturalTextWidth(), line.ascent()};
}

constexpr qreal Dpi = 96;
qreal millimetres(qreal mm) {
    return mm / 25.4 * Dpi;
}

class PictureSizingTest : public RenderFixture {
protected:
    PictureSizingTest() {
        QDir(program.path()).mkpath("IMAGE");
        input.songPictures = &pictures;
        input.dpi = Dpi;
        // A4 portrait with 20 mm left and 10 mm right: 180 mm printable.
        setValue("PageSize", "9");
        setValue("Orientace", "1");
        setValue("OkrajLeva", "2000");
        setValue("OkrajPrava", "1000");
    }
    // A JPEG of `size` pixels written with a resolution in dots per inch.
    void writePicture(const QString& name, QSize size, int dpi) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        image.setDotsPerMeterX(qRound(dpi / 0.0254));
        image.setDotsPerMeterY(qRound(dpi / 0.0254));
        ASSERT_TRUE(image.save(program.filePath("IMAGE/" + name), "JPEG"));
    }
    QSizeF renderWith(int mode, const QString& name) {
        setValue("ZpusobVlozeniObr", QString::number(mode));
        render({"", "<Picture:" + name + ">", "la"});
        EXPECT_TRUE(result.notices.isEmpty()) << result.statusText().toStdString();
        return shownPicture(*result.document, 1);
    }

    QTemporaryDir program;
    ImageFolderPictures pictures{program.path()};
};

TEST_F(PictureSizingTest, EachModeGivesItsSize) {
    writePicture("wide.jpg", {200, 100}, 300);
    writePicture("screen.jpg", {120, 90}, 72);
    struct Case {
        int mode;
        const char* picture;
        QSizeF expected; // layout pixels at 96 dots per inch
    };
    const Case cases[] = {
        // Fit to the page: 180 mm wide, in the picture's proportion 2:1.
        {0, "wide.jpg", {millimetres(180), millimetres(90)}},
        {0, "screen.jpg", {millimetres(180), millimetres(135)}},
        // Natural size: one pixel a pixel, whatever the resolution.
        {1, "wide.jpg", {200, 100}},
        {1, "screen.jpg", {120, 90}},
        // Own resolution: 200 dots at 300 per inch are 2/3 inch; a resolution below the
        // screen's counts as the screen's, so that picture keeps its natural size.
        {2, "wide.jpg", {200.0 / 300 * Dpi, 100.0 / 300 * Dpi}},
        {2, "screen.jpg", {120, 90}},
    };
    for (const Case& c : cases) {
        const QSizeF shown = renderWith(c.mode, c.picture);
        SCOPED_TRACE(std::string(c.picture) + " mode " + std::to_string(c.mode));
        // Twips cut toward zero cost at most a fifteenth of a pixel.
        EXPECT_NEAR(shown.width(), c.expected.width(), 0.5);
        EXPECT_NEAR(shown.height(), c.expected.height(), 0.5);
    }
}

TEST_F(PictureSizingTest, PageWidthFollowsThePageAndUnknownModesSizeNaturally) {
    writePicture("wide.jpg", {200, 100}, 96);
    // Landscape A4 leaves 297 - 30 = 267 mm.
    setValue("Orientace", "2");
    EXPECT_NEAR(renderWith(0, "wide.jpg").width(), millimetres(267), 0.5);
    const QSizeF natural = renderWith(7, "wide.jpg");
    EXPECT_NEAR(natural.width(), 200, 0.5);
    EXPECT_NEAR(natural.height(), 100, 0.5);
}

} // namespace
