/*
 * Writes the given catalogue lines when constructed, then builds each start window on the
 * fixture's boxes, editor, random sequence and catalogue path.
 */
#include "start_window_fixture.h"

StartWindowFixture::StartWindowFixture(const QStringList& catalogueLines) {
  folder.writeLines(catalogueLines);
}

redox::RedoxT& StartWindowFixture::makeStartWindow() {
  startWindow_.reset();
  startWindow_ = std::make_unique<redox::RedoxT>(redox::PlatformSeams{boxes, editor, &random},
                                                 folder.cataloguePath());
  return *startWindow_;
}
