# The Debian package, built by CPack from what cmake/install.cmake installs:
#   cpack -G DEB                     in a configured and built folder, or
#   cmake --workflow --preset package
# gives esintar_<version>_<architecture>.deb, installed under /usr.
# The libraries it needs are found by dpkg-shlibdeps from the program itself.

# cpack and `make install` take what is built, as `cmake --install` does, and
# do not first build every test and benchmark: build the program first (the
# workflow preset does), and a package test on a built tree stays quick.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME esintar)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Esintar maintainers")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Debian's policy: directories 0755 whatever the umask of the one who builds.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(ESINTAR_MAINTAINER "Esintar maintainers <maintainers@users.noreply.c-seed-7ae8a56c.example>"
    CACHE STRING "The Maintainer field of the Debian package")
set(ESINTAR_HOMEPAGE "https://esintar.c-seed-7ae8a56c.example/"
    CACHE STRING "The Homepage field of the Debian package")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ESINTAR_MAINTAINER}")
set(CPACK_PACKAGE_CONTACT "${ESINTAR_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${ESINTAR_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Each package's description starts with its own synopsis line. CPack would
# put CPACK_PACKAGE_DESCRIPTION_SUMMARY before every package's description,
# the module's too, so the synopses are the descriptions' first lines instead.
set(CPACK_DEBIAN_UNSPECIFIED_DESCRIPTION
    "windmill rotor design program for teaching
Esintar (yeldeğirmeni tasarım programı) teaches how to design the rotor of a
small wind turbine. From a tip speed ratio, a radius, a wind speed, a number
of blades, an angle of attack and one of the built-in airfoils it computes the
chord and blade angle along the blade, draws the airfoil's section and its
lift and drag curves and the blade's planform, and charts the rotor's power
and torque over rotor speed against the power that the wind carries.
esintar-cli computes the same designs and analyses from design files or
from the command line, without a display, as CSV or JSON.
.
The interface is Turkish with English glosses. The program is for
educational use only.")

set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Neither is a library that the program links, so dpkg-shlibdeps cannot see
# them: the captions are laid out for DejaVu Sans Condensed, and
# "esintar -platform vnc" needs Qt's vnc platform plugin.
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-dejavu-extra)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-qpa-plugins)
# The airfoil dialog computes polars with XFoil and names the package when it is missing.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS xfoil)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# A second package from the same build: python3-esintar, the Python module
# (python/CMakeLists.txt, component "python"); the program's files are the
# default component, packaged as esintar.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL Unspecified python)
set(CPACK_DEBIAN_UNSPECIFIED_PACKAGE_NAME esintar)
set(CPACK_DEBIAN_UNSPECIFIED_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PYTHON_PACKAGE_NAME python3-esintar)
set(CPACK_DEBIAN_PYTHON_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PYTHON_PACKAGE_SECTION python)
# Built for Debian 12's python3 (3.11) and its NumPy; the plots of the
# example script need Matplotlib.
set(CPACK_DEBIAN_PYTHON_PACKAGE_DEPENDS "python3 (>= 3.11~), python3 (<< 3.12), python3-numpy")
set(CPACK_DEBIAN_PYTHON_PACKAGE_RECOMMENDS python3-matplotlib)
set(CPACK_DEBIAN_PYTHON_PACKAGE_SUGGESTS esintar)
set(CPACK_DEBIAN_PYTHON_DESCRIPTION "Python module of the windmill rotor design program
The module esintar gives Python the designs and analyses of Esintar, the
windmill rotor design program for teaching: designs from fields or design
files, the blade table, the power and torque sweep, the values along the
blade, blade-element momentum analysis and the yearly energy, as NumPy
arrays, with the numbers the program shows.")

include(CPack)
