// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The clipboard as plain text.

#include <QString>

#include <optional>

class IAppunti {
public:
    virtual ~IAppunti();
    // The clipboard's plain text, or nothing when it holds no text.
    virtual std::optional<QString> Testo() const = 0;
    virtual void Imposta_Testo(const QString& Testo) = 0;
};

// The system clipboard (on X11 the CLIPBOARD selection).
class TAppuntiQt final : public IAppunti {
public:
    std::optional<QString> Testo() const override;
    void Imposta_Testo(const QString& Testo) override;
};
