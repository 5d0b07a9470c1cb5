// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/StringGridAccessibile.h"

#include "platform/StringGrid.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>

#include <map>
#include <utility>

namespace {

// Each cell keeps only its row and column and reads everything else from the grid when asked, so
// it never goes stale when a cell's text changes; it has no QObject of its own, so its window
// comes through the grid's interface.
class TTabellaAccessibile;

class TCellaAccessibile : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    TCellaAccessibile(TStringGrid* Griglia, int Riga, int Colonna)
        : Griglia_(Griglia), Riga_(Riga), Colonna_(Colonna) {}

    bool isValid() const override {
        // The cell becomes invalid once the grid is destroyed (the QPointer turns null) or once
        // the grid shrinks below its row or column; negative indices are not checked here, but
        // cellAt never creates them.
        return Griglia_ && Riga_ < Griglia_->rowCount() && Colonna_ < Griglia_->colCount();
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return parent() ? parent()->window() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(Griglia_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        // Name and Value both give the cell's text; every other text kind is empty.
        if (!isValid() || (t != QAccessible::Name && t != QAccessible::Value)) return {};
        return Griglia_->cell(Colonna_, Riga_);
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) return {};
        // cellRect is in viewport coordinates and empty for a cell scrolled out of view;
        // accessibility wants screen coordinates, so the corner is mapped to global and the size
        // kept.
        const QRect Posto = Griglia_->cellRect(Colonna_, Riga_);
        if (Posto.isEmpty()) return {};
        return {Griglia_->viewport()->mapToGlobal(Posto.topLeft()), Posto.size()};
    }
    QAccessible::Role role() const override {
        // Cells in fixed rows are column headers; cells in fixed columns are reported as plain
        // cells.
        return isValid() && Riga_ < Griglia_->fixedRows() ? QAccessible::ColumnHeader
                                                          : QAccessible::Cell;
    }
    QAccessible::State state() const override {
        QAccessible::State Stato;
        if (!isValid()) return Stato;
        // Fixed heading cells can't be selected or focused; a cell is focused only while the focus
        // is inside the grid (its editor included) and it is the current cell.
        Stato.selectable = Riga_ >= Griglia_->fixedRows() && Colonna_ >= Griglia_->fixedCols();
        Stato.selected = isSelected();
        Stato.focusable = Stato.selectable && Griglia_->focusPolicy() != Qt::NoFocus;
        Stato.focused = Stato.focusable && Griglia_->Contiene_Focus() && Riga_ == Griglia_->row() &&
                        Colonna_ == Griglia_->col();
        Stato.invisible = rect().isEmpty();
        return Stato;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        return nullptr;
    }

    // Only the current row can hold selected cells: with RowSelect every non-fixed column of it,
    // e.g. with one fixed column and row 3 current, (3,1), (3,2)... but not (3,0); without it only
    // the current cell.
    bool isSelected() const override {
        if (!isValid() || Riga_ != Griglia_->row()) return false;
        return Griglia_->options().testFlag(TOpzioneGriglia::RowSelect)
                   ? Colonna_ >= Griglia_->fixedCols()
                   : Colonna_ == Griglia_->col();
    }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return Colonna_; }
    int rowIndex() const override { return Riga_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    // The table is the grid's interface from queryAccessibleInterface; indexOfChild compares it
    // with the table itself.
    QAccessibleInterface* table() const override { return parent(); }

private:
    QPointer<TStringGrid> Griglia_;
    int Riga_;
    int Colonna_;
};

class TTabellaAccessibile : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit TTabellaAccessibile(TStringGrid* Griglia)
        : QAccessibleWidget(Griglia, QAccessible::Table) {}
    ~TTabellaAccessibile() override {
        // Cells are registered with Qt's registry by id, so the table deletes every one it created
        // when it goes.
        for (const auto& [Posto, Id] : Celle_)
            QAccessible::deleteAccessibleInterface(Id);
    }

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // The cells are the table's children, row by row.
    int childCount() const override { return rowCount() * columnCount(); }
    // Children are numbered row by row: with 4 columns, index 9 is row 2, column 1.
    QAccessibleInterface* child(int Indice) const override {
        if (Indice < 0 || Indice >= childCount()) return nullptr;
        return cellAt(Indice / columnCount(), Indice % columnCount());
    }
    int indexOfChild(const QAccessibleInterface* Figlio) const override {
        const auto* Cella = dynamic_cast<const TCellaAccessibile*>(Figlio);
        // A cell from another grid's table gives -1.
        if (Cella == nullptr || Cella->table() != this) return -1;
        return Cella->rowIndex() * columnCount() + Cella->columnIndex();
    }
    QAccessibleInterface* childAt(int X, int Y) const override {
        int Colonna = 0;
        int Riga = 0;
        // childAt receives screen coordinates, while mouseToCell works on viewport ones.
        const QPoint Punto = Griglia()->viewport()->mapFromGlobal(QPoint(X, Y));
        return Griglia()->mouseToCell(Punto, Colonna, Riga) ? cellAt(Riga, Colonna) : nullptr;
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    // cellAt takes (row, column), whereas the grid's cell and cellRect take (column, row).
    QAccessibleInterface* cellAt(int Riga, int Colonna) const override {
        if (Riga < 0 || Colonna < 0 || Riga >= rowCount() || Colonna >= columnCount())
            return nullptr;
        // operator[] inserts id 0 for a cell not asked for before, and 0 means not registered yet;
        // the map is mutable so this const method can cache. Cells outside a shrunken grid stay
        // cached and report themselves invalid.
        auto& Id = Celle_[{Riga, Colonna}];
        if (Id == 0)
            Id = QAccessible::registerAccessibleInterface(
                new TCellaAccessibile(Griglia(), Riga, Colonna));
        return QAccessible::accessibleInterface(Id);
    }
    int selectedCellCount() const override { return static_cast<int>(selectedCells().size()); }
    QList<QAccessibleInterface*> selectedCells() const override {
        QList<QAccessibleInterface*> Scelte;
        // Only the current row is scanned, as isSelected is false on every other row.
        for (int C = 0; C < columnCount(); ++C)
            if (auto* Cella = cellAt(Griglia()->row(), C);
                Cella != nullptr && Cella->tableCellInterface()->isSelected())
                Scelte << Cella;
        return Scelte;
    }
    QString columnDescription(int Colonna) const override {
        // The first fixed row names the columns; without fixed rows there is no description.
        return Griglia()->fixedRows() > 0 ? Griglia()->cell(Colonna, 0) : QString();
    }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return static_cast<int>(selectedRows().size()); }
    int columnCount() const override { return Griglia()->colCount(); }
    int rowCount() const override { return Griglia()->rowCount(); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override {
        // At most one row, the current one, and only under RowSelect.
        if (!Griglia()->options().testFlag(TOpzioneGriglia::RowSelect)) return {};
        return {Griglia()->row()};
    }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int Riga) const override { return selectedRows().contains(Riga); }
    // setRow goes through FocusCell, which moves only when SelectCell accepts, so the result tells
    // whether the row really became current.
    bool selectRow(int Riga) override {
        Griglia()->setRow(Riga);
        return Griglia()->row() == Riga;
    }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // Table changes need no bookkeeping here, as cells read the grid live.
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    TStringGrid* Griglia() const { return static_cast<TStringGrid*>(widget()); }

    // Registered cell ids keyed by (row, column).
    mutable std::map<std::pair<int, int>, QAccessible::Id> Celle_;
};

// A cell's header is the row-0 cell of its column when there are fixed rows; row 0 itself has
// none.
QList<QAccessibleInterface*> TCellaAccessibile::columnHeaderCells() const {
    if (!isValid() || Griglia_->fixedRows() == 0 || Riga_ == 0) return {};
    return {parent()->tableInterface()->cellAt(0, Colonna_)};
}

} // namespace

// Qt tries a factory with each class name up the object's meta-object chain, so a grid derived
// from TStringGrid also arrives here under "TStringGrid"; other names get null so Qt's own
// interfaces apply.
QAccessibleInterface* Griglia_Accessibile(const QString& Classe, QObject* Oggetto) {
    if (Classe == QLatin1String("TStringGrid"))
        return new TTabellaAccessibile(static_cast<TStringGrid*>(Oggetto));
    return nullptr;
}

void Annuncia_Nuove_Dimensioni(TStringGrid* Griglia) {
    // A model reset makes the screen reader re-read the whole table, as no changed range is given.
    QAccessibleTableModelChangeEvent Evento(Griglia, QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&Evento);
}

void Annuncia_Cella_Corrente(TStringGrid* Griglia) {
    // The child index uses the same row-by-row numbering as child(): row 2, column 3 with 5
    // columns gives 13.
    const int Indice = Griglia->row() * Griglia->colCount() + Griglia->col();
    QAccessibleEvent Scelta(Griglia, QAccessible::Selection);
    Scelta.setChild(Indice);
    QAccessible::updateAccessibility(&Scelta);
    // Focus is announced only while the focus is in the grid or its editor.
    if (Griglia->Contiene_Focus()) {
        QAccessibleEvent Fuoco(Griglia, QAccessible::Focus);
        Fuoco.setChild(Indice);
        QAccessible::updateAccessibility(&Fuoco);
    }
}
