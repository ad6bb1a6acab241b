#pragma once

namespace vantry::ScenesDeclarations {

/// Registers the reader of every class that can be the root of a page. Pages register their own elements.
void loadInstances();

}  // namespace vantry::ScenesDeclarations
