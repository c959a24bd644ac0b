#pragma once
// The record box's text layout. Qt's plain text layout repaints every visible
// line whenever a paragraph is added in front of the last, empty one, which
// is where each record line goes; lines above an addition at the end do not
// move, so this layout repaints only the lines from the changed one down.
// Anything else (a new game's empty record, say) is Qt's own.

#include <QPlainTextDocumentLayout>

namespace kelvora {

class RecordLayout final : public QPlainTextDocumentLayout {
  Q_OBJECT

 public:
  using QPlainTextDocumentLayout::QPlainTextDocumentLayout;

 protected:
  void documentChanged(int from, int charsRemoved, int charsAdded) override;
};

}  // namespace kelvora
