/*
 * Sorts an escaped exception into a failure code by rethrowing it and letting the first matching
 * handler choose.
 */
#include "platform/fatal_ending.h"

#include <new>
#include <stdexcept>
#include <system_error>

namespace platform {

int FailureCodeOf(const std::exception_ptr& failure) {
  // Rethrowing a null exception_ptr is undefined, so it is answered beforehand.
  if (!failure) return failure_code::kInternalError;
  try {
    std::rethrow_exception(failure);
  } catch (const std::bad_alloc&) {
    return failure_code::kOutOfMemory;
  } catch (const std::out_of_range&) {
    return failure_code::kSubscriptOutOfRange;
  } catch (const std::length_error&) {
    return failure_code::kStringTooLong;
  } catch (const std::logic_error&) {
    // Must stay after out_of_range and length_error, which derive from logic_error and would
    // otherwise end here with code 5.
    return failure_code::kIllegalFunctionCall;
  } catch (const std::overflow_error&) {
    return failure_code::kOverflow;
  } catch (const std::underflow_error&) {
    return failure_code::kOverflow;
  } catch (const std::range_error&) {
    return failure_code::kOverflow;
  } catch (const std::system_error&) {
    return failure_code::kDeviceError;
  } catch (...) {
    return failure_code::kInternalError;
  }
}

}  // namespace platform
