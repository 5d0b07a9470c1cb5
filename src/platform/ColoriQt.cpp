// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ColoriQt.h"

namespace {

// Maps each system colour index to the nearest QPalette role. Caption colours come from Highlight,
// their inactive forms from the Inactive group, and greyed text from the Disabled group's Text.
QColor ColoreDiSistema(TColoreSistema Indice, const QPalette& P) {
    using enum TColoreSistema;
    switch (Indice) {
    case ScrollBar: return P.color(QPalette::Mid);
    case Background: return P.color(QPalette::Window);
    case ActiveCaption: return P.color(QPalette::Highlight);
    case InactiveCaption: return P.color(QPalette::Inactive, QPalette::Highlight);
    case Menu: return P.color(QPalette::Window);
    case Window: return P.color(QPalette::Base);
    case WindowFrame: return P.color(QPalette::WindowText);
    case MenuText: return P.color(QPalette::WindowText);
    case WindowText: return P.color(QPalette::Text);
    case CaptionText: return P.color(QPalette::HighlightedText);
    case ActiveBorder: return P.color(QPalette::Window);
    case InactiveBorder: return P.color(QPalette::Window);
    case AppWorkSpace: return P.color(QPalette::Dark);
    case Highlight: return P.color(QPalette::Highlight);
    case HighlightText: return P.color(QPalette::HighlightedText);
    case BtnFace: return P.color(QPalette::Button);
    case BtnShadow: return P.color(QPalette::Dark);
    case GrayText: return P.color(QPalette::Disabled, QPalette::Text);
    case BtnText: return P.color(QPalette::ButtonText);
    case InactiveCaptionText: return P.color(QPalette::Inactive, QPalette::HighlightedText);
    case BtnHighlight: return P.color(QPalette::Light);
    case DkShadow3D: return P.color(QPalette::Shadow);
    case Light3D: return P.color(QPalette::Midlight);
    case InfoText: return P.color(QPalette::ToolTipText);
    case InfoBk: return P.color(QPalette::ToolTipBase);
    case HotLight: return P.color(QPalette::Link);
    case GradientActiveCaption: return P.color(QPalette::Highlight);
    case GradientInactiveCaption: return P.color(QPalette::Inactive, QPalette::Highlight);
    case MenuHighlight: return P.color(QPalette::Highlight);
    case MenuBar: return P.color(QPalette::Window);
    }
    // The low byte can hold any value up to 255, so an index with no case falls out of the switch
    // and gives an invalid QColor.
    return {};
}

} // namespace

QColor Colore_Qt(TColore Colore, const QPalette& Tavolozza) {
    // The top byte picks how the low three bytes are read. Only 0x00, 0x02 and 0x80 lead to a
    // colour.
    const TColore Alto = Colore >> 24;
    if (Alto == 0x00 || Alto == 0x02) {
        // The bytes are taken in order red, green, blue from the lowest up. For example,
        // 0x000080FF gives red 255, green 128 and blue 0.
        return QColor(static_cast<int>(Colore & 0xFF), static_cast<int>((Colore >> 8) & 0xFF),
                      static_cast<int>((Colore >> 16) & 0xFF));
    }
    // A system colour needs both middle bytes zero, so only the low byte is the index: 0x80000005
    // gives index 5. Any other value falls through to the invalid colour below.
    if (Alto == 0x80 && (Colore & 0x00FFFF00) == 0)
        return ColoreDiSistema(static_cast<TColoreSistema>(Colore & 0xFF), Tavolozza);
    return {};
}
