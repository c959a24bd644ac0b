#include "ui/window/RecordLayout.h"

#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextDocument>

namespace kelvora {

void RecordLayout::documentChanged(int from, int charsRemoved, int charsAdded) {
  QTextDocument* record = document();
  // The document's last character is the separator no cursor passes.
  const bool appended =
      charsRemoved == 0 && charsAdded > 0 && from + charsAdded == record->characterCount() - 1;
  if (!appended) {
    QPlainTextDocumentLayout::documentChanged(from, charsRemoved, charsAdded);
    return;
  }
  // Its glyphs kept from the layout for the painting, which would shape the line again.
  for (QTextBlock block = record->findBlock(from); block.isValid(); block = block.next())
    block.layout()->setCacheEnabled(true);
  {
    const QSignalBlocker wholeViewUpdate(this);
    QPlainTextDocumentLayout::documentChanged(from, charsRemoved, charsAdded);
  }
  emit documentSizeChanged(documentSize());
  for (QTextBlock block = record->findBlock(from); block.isValid(); block = block.next())
    emit updateBlock(block);
}

}  // namespace kelvora
