/*
 * Draws menu items that carry a picture as that picture and leaves the others to the base style.
 * The picture is kept as a dynamic property of the action. A style option does not name its
 * action, so both the measuring and the drawing go through ActionOf to find it, and then ask
 * ItemPicture whether there is anything to draw.
 */
#include "ui/app/giromenu.h"

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QStyleOptionMenuItem>

namespace bv::ui {

namespace {

const char* const PictureProperty = "bvItemPicture";

// The action of menu whose item a style option describes. While the menu
// lays out its items only the text tells (the items of a menu have different
// texts); once it paints, the place does.
QAction* ActionOf(const QWidget* widget, const QStyleOptionMenuItem* item, bool laidOut) {
    auto* menu = qobject_cast<const QMenu*>(widget);
    if (!menu) return nullptr;
    const QList<QAction*> actions = menu->actions();
    if (laidOut) {
        for (QAction* a : actions)
            if (!a->isSeparator() && menu->actionGeometry(a) == item->rect) return a;
        return nullptr;
    }
    // The option's text has the shortcut after a tab, so "Öppna\tCtrl+O" is cut to "Öppna" before
    // it is compared.
    QString text = item->text.section('\t', 0, 0);
    for (QAction* a : actions)
        if (!a->isSeparator() && a->text() == text) return a;
    return nullptr;
}

}  // namespace

void SetItemPicture(QAction* action, const QPixmap& picture) {
    action->setProperty(PictureProperty, picture);
}

// An action that was never given a picture yields a null pixmap, which the style reads as an item
// to draw as usual.
QPixmap ItemPicture(const QAction* action) {
    return action->property(PictureProperty).value<QPixmap>();
}

void OwnerDrawItems(QMenu* menu) {
    auto* style = new TOwnerDrawnMenuStyle();
    // setStyle does not take ownership, so the menu is made the parent and the style is deleted
    // with it.
    style->setParent(menu);
    menu->setStyle(style);
}

QSize TOwnerDrawnMenuStyle::sizeFromContents(ContentsType type, const QStyleOption* option,
                                             const QSize& size, const QWidget* widget) const {
    if (type == CT_MenuItem)
        if (auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option))
            if (QAction* a = ActionOf(widget, item, false)) {
                QPixmap pm = ItemPicture(a);
                // The size is in logical pixels: a picture of 400 by 200 at device ratio 2 makes
                // an item of 200 by 100.
                if (!pm.isNull()) return pm.deviceIndependentSize().toSize();
            }
    return QProxyStyle::sizeFromContents(type, option, size, widget);
}

QColor TOwnerDrawnMenuStyle::CanvasColour(const QWidget* menu) const {
    QImage canvas(4, 4, QImage::Format_ARGB32_Premultiplied);
    // Starting transparent shows whether the style paints a panel at all; if alpha is still 0 at
    // the sampled pixel, the palette's window colour is used instead.
    canvas.fill(Qt::transparent);
    {
        QPainter p(&canvas);
        QStyleOption o;
        o.initFrom(menu);
        // initFrom copies the menu's own rectangle, which must be replaced by that of the small
        // image.
        o.rect = canvas.rect();
        proxy()->drawPrimitive(PE_PanelMenu, &o, &p, menu);
    }
    QColor c = canvas.pixelColor(1, 1);
    return c.alpha() == 0 ? menu->palette().color(QPalette::Window) : c;
}

void TOwnerDrawnMenuStyle::drawControl(ControlElement element, const QStyleOption* option,
                                       QPainter* painter, const QWidget* widget) const {
    if (element == CE_MenuItem)
        if (auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option))
            if (QAction* a = ActionOf(widget, item, true)) {
                QPixmap pm = ItemPicture(a);
                if (!pm.isNull()) {
                    const QRect r = item->rect;
                    painter->save();
                    painter->drawPixmap(r, pm);
                    // White at alpha 140 of 255 fades a disabled item; a black pixel becomes grey
                    // 140.
                    if (!a->isEnabled()) painter->fillRect(r, QColor(255, 255, 255, 140));
                    const bool selected = item->state & State_Selected;
                    painter->setPen(QPen(selected ? QColor(Qt::black) : CanvasColour(widget), 1));
                    painter->setBrush(Qt::NoBrush);
                    // A one pixel pen draws one pixel past the rectangle's width and height, so 99
                    // by 49 frames an item of 100 by 50 exactly.
                    painter->drawRect(r.adjusted(0, 0, -1, -1));
                    painter->restore();
                    return;
                }
            }
    QProxyStyle::drawControl(element, option, painter, widget);
}

}  // namespace bv::ui
