# Builds for 64-bit ARM Linux with Debian's cross compiler and the arm64 builds of the libraries, which sit beside the
# native ones. Tests run under qemu-user.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64)

# Without this pkg-config would answer with the native libraries.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)
# Only the arm64 library of yaml-cpp is installed, not its -dev package.
set(yaml-cpp_DIR ${CMAKE_CURRENT_LIST_DIR}/yaml-cpp)
