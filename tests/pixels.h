// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QHash>
#include <QImage>
#include <QRect>
#include <QSet>

#include <algorithm>
#include <cmath>

// What a person sees of painted pixels: which colours, and how far a text stands out.

// Contrast ratio of two colours as the web's accessibility guidelines (WCAG 2) define it,
// from 1 (the same) to 21 (black on white).
inline double contrastRatio(const QColor &a, const QColor &b)
{
    const auto luminance = [](const QColor &colour) {
        const auto linear = [](double c) {
            return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF())
                + 0.0722 * linear(colour.blueF());
    };
    const double first = luminance(a);
    const double second = luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// An area in logical pixels, as the device pixels of an image with a device pixel ratio.
inline QRect devicePixels(const QImage &image, const QRect &area)
{
    const qreal ratio = image.devicePixelRatio();
    const QRectF exact(area.x() * ratio, area.y() * ratio, area.width() * ratio,
                       area.height() * ratio);
    return exact.toAlignedRect().intersected(image.rect());
}

// The colour of the device pixel at the top left of a logical pixel.
inline QColor colourAt(const QImage &image, const QPoint &point)
{
    return QColor(image.pixel(devicePixels(image, QRect(point, QSize(1, 1))).topLeft()));
}

// How many pixels of each colour an area of an image (in logical pixels) holds.
inline QHash<QRgb, int> colourCounts(const QImage &image, const QRect &area)
{
    QHash<QRgb, int> counts;
    const QRect pixels = devicePixels(image, area);
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            ++counts[image.pixel(x, y)];
    return counts;
}

inline QSet<QRgb> coloursOf(const QImage &image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    return colours;
}

// A text as painted: its background is the commonest colour of the area around it, its ink
// the colour standing out most from that background.
struct PaintedText
{
    QColor background;
    QColor ink;
    double contrast = 1;
};

inline PaintedText paintedText(const QImage &image, const QRect &area)
{
    const QHash<QRgb, int> counts = colourCounts(image, area);
    PaintedText text;
    int commonest = 0;
    for (auto it = counts.begin(); it != counts.end(); ++it)
        if (it.value() > commonest) {
            commonest = it.value();
            text.background = QColor(it.key());
        }
    text.ink = text.background;
    for (auto it = counts.begin(); it != counts.end(); ++it) {
        const double contrast = contrastRatio(QColor(it.key()), text.background);
        if (contrast > text.contrast) {
            text.contrast = contrast;
            text.ink = QColor(it.key());
        }
    }
    return text;
}
