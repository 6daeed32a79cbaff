# Makes the C++ header and the type library from the IDL. The target `quillmar_contract` brings both.
find_program(WIDL i686-w64-mingw32-widl REQUIRED)
find_path(SYSTEM_IDL_DIR oaidl.idl PATHS /usr/include/wine/wine/windows /usr/include/wine/windows REQUIRED)
find_path(STDOLE_DIR stdole2.tlb PATHS /usr/lib/i386-linux-gnu/wine/i386-windows REQUIRED)

set(CONTRACT_DIR ${PROJECT_BINARY_DIR}/contract)
set(CONTRACT_HEADER ${CONTRACT_DIR}/quillmar.h)
set(CONTRACT_LIBRARY ${CONTRACT_DIR}/quillmar.tlb)
file(GLOB idl_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/include/*.idl)
file(MAKE_DIRECTORY ${CONTRACT_DIR})

set(widl ${WIDL} --win32 -I ${PROJECT_SOURCE_DIR}/include -I ${SYSTEM_IDL_DIR} -L ${STDOLE_DIR})
add_custom_command(
    OUTPUT ${CONTRACT_HEADER} ${CONTRACT_LIBRARY}
    COMMAND ${widl} -h -o ${CONTRACT_HEADER} include/quillmar.idl
    COMMAND ${widl} -t -o ${CONTRACT_LIBRARY} include/quillmar.idl
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    DEPENDS ${idl_files}
    VERBATIM)

add_library(quillmar_contract INTERFACE ${CONTRACT_HEADER} ${CONTRACT_LIBRARY})
target_include_directories(quillmar_contract SYSTEM INTERFACE ${CONTRACT_DIR})
target_link_libraries(quillmar_contract INTERFACE ole32 oleaut32 uuid)
