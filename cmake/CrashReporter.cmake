# The crash reporter's client library, built from the sources that scripts/crash-reporter.sh fetches into build/deps.
# The package also brings the programs that read a minidump and make symbols, which the tests use.

set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/scripts/crash-reporter.pin)
file(STRINGS ${PROJECT_SOURCE_DIR}/scripts/crash-reporter.pin pin REGEX "^[^#]")
string(REPLACE " " ";" pin "${pin}")
list(GET pin 0 crash_reporter_name)
list(GET pin 1 crash_reporter_version)
# Not cached, so that a new pin takes effect at once.
set(CRASH_REPORTER_DIR ${PROJECT_SOURCE_DIR}/build/deps/${crash_reporter_name}-${crash_reporter_version}/package)
set(CRASH_REPORTER_TOOLS ${CRASH_REPORTER_DIR}/bin/linux-x64)
set(breakpad ${CRASH_REPORTER_DIR}/deps/breakpad/src)
if(NOT EXISTS ${breakpad}/client/linux/handler/exception_handler.h)
    message(FATAL_ERROR "The crash reporter's sources are missing from ${CRASH_REPORTER_DIR}: ./check fetches them")
endif()

# The library as the package's own makefile lists it for Linux.
set(breakpad_sources
    client/linux/crash_generation/crash_generation_client.cc
    client/linux/crash_generation/crash_generation_server.cc
    client/linux/dump_writer_common/thread_info.cc
    client/linux/dump_writer_common/ucontext_reader.cc
    client/linux/handler/exception_handler.cc
    client/linux/handler/minidump_descriptor.cc
    client/linux/log/log.cc
    client/linux/microdump_writer/microdump_writer.cc
    client/linux/minidump_writer/linux_core_dumper.cc
    client/linux/minidump_writer/linux_dumper.cc
    client/linux/minidump_writer/linux_ptrace_dumper.cc
    client/linux/minidump_writer/minidump_writer.cc
    client/linux/minidump_writer/pe_file.cc
    client/minidump_file_writer.cc
    common/convert_UTF.cc
    common/md5.cc
    common/string_conversion.cc
    common/linux/elf_core_dump.cc
    common/linux/elfutils.cc
    common/linux/file_id.cc
    common/linux/guid_creator.cc
    common/linux/linux_libc_support.cc
    common/linux/memory_mapped_file.cc
    common/linux/safe_readlink.cc)
list(TRANSFORM breakpad_sources PREPEND ${breakpad}/)
add_library(breakpad STATIC ${breakpad_sources})
# glibc has what the package's configure script would find.
target_compile_definitions(breakpad PRIVATE HAVE_GETCONTEXT HAVE_GETRANDOM HAVE_SYS_RANDOM_H)
target_include_directories(breakpad SYSTEM PUBLIC ${breakpad} ${CRASH_REPORTER_DIR}/deps)
# Not our code, and not written for our warnings: its system-call header alone draws a deprecation from g++ 12.
set_target_properties(breakpad PROPERTIES COMPILE_WARNING_AS_ERROR OFF)
target_compile_options(breakpad PRIVATE -w)
target_link_libraries(breakpad PUBLIC Threads::Threads)
