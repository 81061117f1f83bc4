// The collections panel's design and its list of collections: one banner row per collection file
// on a strip that scrolls behind a fixed window.
#include "jukebox/core/ui/form1.h"

#include "assets/artwork/artwork.h"
#include "jukebox/lists/collection_rows.h"
#include "platform/forms/design.h"

namespace rows = lists::collectionrows;
using forms::child;

namespace {

// Form positions are kept in twips, and at this ratio 1 pixel is 15 twips: a 57-pixel banner is
// 855 twips.
constexpr int twipsPerPixel = 15;

// The panel is laid out in pixels.
void place(QWidget* w, int left, int top, int width, int height)
{
    forms::setTwips(w, left * twipsPerPixel, top * twipsPerPixel, width * twipsPerPixel, height * twipsPerPixel);
}

// Every side button has left 16, width 57 and height 25; only the top differs. NoFocus keeps a
// click from taking keyboard focus away from List1, which collrandomiser focuses.
QPushButton* button(QWidget* parent, const char* name, const QString& caption, int top)
{
    auto* b = child<QPushButton>(parent, name);
    b->setText(caption);
    b->setFocusPolicy(Qt::NoFocus);
    place(b, 16, top, 57, 25);
    return b;
}

// The font is a copy of the widget's own with only weight and size changed, so the family follows
// the widget.
QFont boldFont(const QWidget* w, qreal points)
{
    QFont font = w->font();
    font.setBold(true);
    font.setPointSizeF(points);
    return font;
}

} // namespace

void Form1::createCollectionsPanel()
{
    collFrame = child<QFrame>(RtFrame, "collFrame");
    place(collFrame, 0, 68, 272, 225);
    collFrame->hide();
    collBackdrop = child<forms::Image>(collFrame, "collBackdrop"); // drawn when the panel first shows
    place(collBackdrop, 0, 0, 272, 225);

    Command1 = button(collFrame, "Command1", QStringLiteral("My Colls."), 14);
    Command1->setToolTip(QStringLiteral("View all the collections"));
    NewColl = button(collFrame, "NewColl", QStringLiteral("New"), 38);
    NewColl->setToolTip(QStringLiteral("Create a new collection"));
    CollSave = button(collFrame, "CollSave", QStringLiteral("Save"), 62);
    CollSave->setEnabled(false);
    Command2 = button(collFrame, "Command2", QStringLiteral("Delete"), 86);
    Command2->setEnabled(false);
    CollEdit = button(collFrame, "CollEdit", QStringLiteral("Edit"), 110);
    CollEdit->setEnabled(false);
    // Command3 takes CollEdit's slot at top 110. CollEdit_Click shows it and raises it over the
    // Edit button, and Command3_Click hides it again and shows CollEdit.
    Command3 = button(collFrame, "Command3", QStringLiteral("Save"), 110);
    Command3->hide();

    Label4 = child<forms::Label>(collFrame, "Label4");
    Label4->setText(QStringLiteral("Your collections are listed below - you can click the album cover to skip tracks..."));
    Label4->setFont(boldFont(Label4, 8.25));
    Label4->setWordWrap(true);
    Label4->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    place(Label4, 6, 175, 241, 48); // down to the panel's foot: the hint takes three lines
    Image14 = child<forms::Image>(collFrame, "Image14");
    place(Image14, 85, 13, 162, 159);

    // outpic is the fixed window, and inpic is the strip inside it whose top follows VScroll1.
    // inpic reaches past both sides of outpic, from -2 to 281 against a width of 275.
    outpic = child<QFrame>(RtFrame, "outpic");
    place(outpic, 0, 292, 275, 313);
    outpic->hide();
    inpic = child<QFrame>(outpic, "inpic");
    place(inpic, -2, 0, 283, 63);
    inpic->setAutoFillBackground(true);
    outpic->setAutoFillBackground(true);
    VScroll1 = child<QScrollBar>(RtFrame, "VScroll1");
    VScroll1->setOrientation(Qt::Vertical);
    // The scroll bar has no range until collpics sets one from the strip's height.
    VScroll1->setRange(0, 0);
    place(VScroll1, 253, 294, 23, 309);
    VScroll1->hide();

    // Row 0 is created here and never destroyed. newCollectionRow copies every later row from it,
    // and hideFirstRow and Command2_Click index it without a check.
    auto* banner = child<forms::Image>(inpic, "collImage1");
    banner->setPicture(QPixmap::fromImage(artwork::collectionBanner()));
    place(banner, 4, rows::bannerTop(0), 244, 57);
    collImage1.push_back(banner);
    auto* title = child<forms::Label>(inpic, "CollLabel1");
    title->setFont(boldFont(title, 9.75));
    title->setWordWrap(true);
    title->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    forms::setForeColor(title, Qt::black);
    place(title, 66, rows::titleTop(0), 169, 45);
    CollLabel1.push_back(title);
}

void Form1::wireCollections()
{
    connect(mnucoll, &QAction::triggered, this, &Form1::mnucoll_Click);
    connect(mnurtr, &QAction::triggered, this, &Form1::mnurtr_Click);
    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(NewColl, &QPushButton::clicked, this, &Form1::NewColl_Click);
    connect(CollSave, &QPushButton::clicked, this, &Form1::CollSave_Click);
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
    connect(CollEdit, &QPushButton::clicked, this, &Form1::CollEdit_Click);
    connect(Command3, &QPushButton::clicked, this, &Form1::Command3_Click);
    connect(VScroll1, &QScrollBar::valueChanged, this, &Form1::VScroll1_Change);
    // Row 0's handlers are wired here. Each later row is wired when newCollectionRow creates it,
    // with its own index captured.
    connect(collImage1[0], &forms::Label::clicked, this, [this] { collImage1_Click(0); });
    connect(CollLabel1[0], &forms::Label::clicked, this, [this] { CollLabel1_Click(0); });
}

// Builds row k's banner and title with row 0's geometry and looks; collpics then moves them to row
// k's tops. collpics calls this only when k equals the current row count, so the new widgets land
// at index k, the index the lambdas capture.
void Form1::newCollectionRow(int k)
{
    // A copy of the first row: same left, size, picture and font.
    auto* banner = child<forms::Image>(inpic, "collImage1");
    banner->setPicture(collImage1[0]->picture());
    forms::setTwips(banner, forms::twips(collImage1[0]));
    auto* title = child<forms::Label>(inpic, "CollLabel1");
    title->setFont(CollLabel1[0]->font());
    title->setWordWrap(true);
    title->setAlignment(CollLabel1[0]->alignment());
    // Copying the palette gives the new title row 0's colours as well.
    title->setPalette(CollLabel1[0]->palette());
    forms::setTwips(title, forms::twips(CollLabel1[0]));
    collImage1.push_back(banner);
    CollLabel1.push_back(title);
    connect(banner, &forms::Label::clicked, this, [this, k] { collImage1_Click(k); });
    connect(title, &forms::Label::clicked, this, [this, k] { CollLabel1_Click(k); });
}

void Form1::collpics()
{
    // Lays out one row per entry of collfiles, reusing widgets or creating them. It records each
    // row's file name in collRowFile for collpicclick, then sizes the strip and the scroll bar
    // from the row count.
    const int count = int(collfiles.size());
    // The strip is first set to its one-row height of 65 pixels, which stays when there are no
    // collections.
    forms::setHeightTwips(inpic, rows::stripHeight(0) * twipsPerPixel);
    // collRowFile is reset to one entry per collection. A row left over from a longer list is past
    // its end, so collpicclick finds no file for it.
    collRowFile.assign(size_t(count), QString());
    if (count == 0)
        return;
    CollLabel1[0]->setText(collfiles[0].title);
    collRowFile[0] = collfiles[0].fileName;
    // The first row may have been hidden while there was no collection.
    collImage1[0]->show();
    CollLabel1[0]->show();
    // For 3 collections the banners sit at 2, 59 and 116, the titles at 6, 64 and 121, and the
    // strip is 65 + 57 × 2 = 179 pixels.
    for (int k = 1; k < count; ++k) {
        // Rows of a longer earlier list are used again; they were left below the strip.
        if (k >= int(collImage1.size()))
            newCollectionRow(k);
        const auto row = size_t(k);
        forms::setTopTwips(collImage1[row], rows::bannerTop(k) * twipsPerPixel);
        collImage1[row]->show();
        forms::setTopTwips(CollLabel1[row], rows::titleTop(k) * twipsPerPixel);
        CollLabel1[row]->show();
        // Raising the title keeps it drawn over its banner, so its text stays visible on a reused
        // row.
        CollLabel1[row]->raise();
        CollLabel1[row]->setText(collfiles[row].title);
        collRowFile[row] = collfiles[row].fileName;
    }
    forms::setHeightTwips(inpic, rows::stripHeight(count) * twipsPerPixel);
    // With the 313-pixel window, 5 rows make a 293-pixel strip and no scrolling. 6 rows make 350
    // pixels, so the maximum is 37, the page step 37/25 + 1 = 2 and the single step 1.
    const rows::ScrollRange range = rows::scrollRange(inpic->height(), outpic->height());
    // A list too short to scroll shows from its top, even after a longer one was scrolled.
    VScroll1->setRange(0, range.maximum);
    VScroll1->setPageStep(range.largeChange);
    VScroll1->setSingleStep(range.smallChange);
    VScroll1->setEnabled(range.enabled);
}

void Form1::VScroll1_Change()
{
    // The strip moves up by the scroll value: at 37, its top sits 37 pixels above the window's
    // top.
    forms::setTopTwips(inpic, -VScroll1->value() * twipsPerPixel);
}

// The banner and the title of a row lead to the same place: collindex names the row that
// collpicclick opens.
void Form1::collImage1_Click(int Index)
{
    collindex = Index;
    collpicclick();
}

// Kept apart from collImage1_Click only because each widget array has its own handler; the effect
// is the same.
void Form1::CollLabel1_Click(int Index)
{
    collindex = Index;
    collpicclick();
}

// Row 0 always exists, so these calls need no bounds check; collpics shows it again once a
// collection is listed.
void Form1::hideFirstRow()
{
    CollLabel1[0]->hide();
    collImage1[0]->hide();
}
