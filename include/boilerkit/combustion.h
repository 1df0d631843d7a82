#pragma once

namespace boilerkit {
}  // namespace boilerkit
