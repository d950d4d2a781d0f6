'''A BlueZ-shaped peer for the radio plugin tests: one powered adapter and one sound processor.

Loaded by python3-dbusmock as a template (python3 -m dbusmock --template fake_bluez.py). It serves
org.bluez on the bus it is given as the system bus, with the object layout bluetoothd 5 exports:
the adapter, the processor as an LE device that appears when a scan starts, and, while connected,
the processor's GATT tree (ae00 with ae01 and ae02 plus its 0x2902 descriptor, and 180a).

The test steers the processor through org.bluez.Mock on "/":
  WrittenValues() -> as    hex text of every write-without-response to ae01, in arrival order
  Indicate(ay)             the processor indicates these bytes on ae02 (only once enabled)
  DropConnection()         the processor drops the link
'''

import dbus

from dbusmock import OBJECT_MANAGER_IFACE, mockobject

BUS_NAME = 'org.bluez'
MAIN_OBJ = '/'
SYSTEM_BUS = True
IS_OBJECT_MANAGER = True

MOCK_IFACE = 'org.bluez.Mock'
AGENT_MANAGER_IFACE = 'org.bluez.AgentManager1'
ADAPTER_IFACE = 'org.bluez.Adapter1'
DEVICE_IFACE = 'org.bluez.Device1'
SERVICE_IFACE = 'org.bluez.GattService1'
CHARACTERISTIC_IFACE = 'org.bluez.GattCharacteristic1'
DESCRIPTOR_IFACE = 'org.bluez.GattDescriptor1'

ADAPTER_PATH = '/org/bluez/hci0'
ADAPTER_ADDRESS = '00:1A:7D:DA:71:13'
DEVICE_ADDRESS = 'C0:FF:EE:00:A0:01'
DEVICE_NAME = 'KESTOVAR-DSP'
DEVICE_PATH = ADAPTER_PATH + '/dev_' + DEVICE_ADDRESS.replace(':', '_')
COMPANY_ID = 0x0A5C
MANUFACTURER_DATA = b'\x4b\x53\x01\x07'

PROCESSOR_SERVICE = DEVICE_PATH + '/service000a'
WRITE_CHARACTERISTIC = PROCESSOR_SERVICE + '/char000b'
INDICATE_CHARACTERISTIC = PROCESSOR_SERVICE + '/char000d'
INDICATE_CCCD = INDICATE_CHARACTERISTIC + '/desc000f'
INFORMATION_SERVICE = DEVICE_PATH + '/service0010'
MANUFACTURER_NAME = INFORMATION_SERVICE + '/char0011'


def uuid16(short):
    return f'0000{short:04x}-0000-1000-8000-00805f9b34fb'


def byte_array(data):
    return dbus.Array([dbus.Byte(b) for b in data], signature='y', variant_level=1)


def to_bytes(value):
    return bytes(int(b) for b in value)


# The object at "/", kept here because dbusmock registers it only after the template loaded.
_root = None
# Hex text of every write-without-response to ae01, in arrival order.
_written = []
# Counts down the writes to ae01 until one fails; 0 refuses none.
_refuse_in = 0


def root():
    return _root


def emit_changed(path, interface, changed):
    mockobject.objects[path].EmitSignal(dbus.PROPERTIES_IFACE, 'PropertiesChanged', 'sa{sv}as',
                                        [interface, changed, dbus.Array([], signature='s')])


def set_property(path, interface, name, value):
    mockobject.objects[path].props[interface][name] = value
    emit_changed(path, interface, {name: value})


def add_object(path, interface, properties, methods):
    manager = root()
    manager.AddObject(path, interface, properties, methods)
    manager.object_manager_emit_added(path)


def remove_object(path):
    manager = root()
    interfaces = dbus.Array(list(mockobject.objects[path].props.keys()), signature='s')
    manager.RemoveObject(path)
    manager.EmitSignal(OBJECT_MANAGER_IFACE, 'InterfacesRemoved', 'oas',
                       [dbus.ObjectPath(path), interfaces])


# --- the adapter -----------------------------------------------------------------------------


def start_discovery(adapter):
    # Qt drops unpaired devices from the cache before it scans; the processor keeps advertising,
    # so it shows up again as soon as a scan runs.
    if DEVICE_PATH not in mockobject.objects:
        add_device()
    set_property(ADAPTER_PATH, ADAPTER_IFACE, 'Discovering', dbus.Boolean(True, variant_level=1))
    set_property(DEVICE_PATH, DEVICE_IFACE, 'RSSI', dbus.Int16(-48, variant_level=1))


def stop_discovery(adapter):
    set_property(ADAPTER_PATH, ADAPTER_IFACE, 'Discovering', dbus.Boolean(False, variant_level=1))


def remove_device(adapter, path):
    if path != DEVICE_PATH or path not in mockobject.objects:
        raise dbus.exceptions.DBusException('No such device', name='org.bluez.Error.DoesNotExist')
    remove_gatt_tree()
    remove_object(DEVICE_PATH)


def add_adapter():
    properties = {
        'Address': dbus.String(ADAPTER_ADDRESS, variant_level=1),
        'AddressType': dbus.String('public', variant_level=1),
        'Name': dbus.String('fake-host', variant_level=1),
        'Alias': dbus.String('fake-host', variant_level=1),
        'Class': dbus.UInt32(0x10010c, variant_level=1),
        'Powered': dbus.Boolean(True, variant_level=1),
        'Discoverable': dbus.Boolean(False, variant_level=1),
        'DiscoverableTimeout': dbus.UInt32(180, variant_level=1),
        'Pairable': dbus.Boolean(True, variant_level=1),
        'PairableTimeout': dbus.UInt32(0, variant_level=1),
        'Discovering': dbus.Boolean(False, variant_level=1),
        'UUIDs': dbus.Array([uuid16(0x1800), uuid16(0x1801)], signature='s', variant_level=1),
        'Modalias': dbus.String('usb:v1D6Bp0246d0542', variant_level=1),
    }
    add_object(ADAPTER_PATH, ADAPTER_IFACE, properties, [
        ('StartDiscovery', '', '', start_discovery),
        ('StopDiscovery', '', '', stop_discovery),
        ('SetDiscoveryFilter', 'a{sv}', '', ''),
        ('GetDiscoveryFilters', '', 'as', 'ret = ["UUIDs", "RSSI", "Transport", "DuplicateData"]'),
        ('RemoveDevice', 'o', '', remove_device),
    ])


# --- the processor ---------------------------------------------------------------------------


def device_connect(device):
    if device.props[DEVICE_IFACE]['Connected']:
        raise dbus.exceptions.DBusException('Already connected',
                                            name='org.bluez.Error.AlreadyConnected')
    set_property(DEVICE_PATH, DEVICE_IFACE, 'Connected', dbus.Boolean(True, variant_level=1))
    add_gatt_tree()
    # Like bluetoothd, the link only counts as usable once the GATT tree is exported.
    set_property(DEVICE_PATH, DEVICE_IFACE, 'ServicesResolved', dbus.Boolean(True, variant_level=1))


def device_disconnect(device):
    if not device.props[DEVICE_IFACE]['Connected']:
        raise dbus.exceptions.DBusException('Not connected', name='org.bluez.Error.NotConnected')
    drop_link()


def drop_link():
    set_property(DEVICE_PATH, DEVICE_IFACE, 'ServicesResolved', dbus.Boolean(False, variant_level=1))
    remove_gatt_tree()
    set_property(DEVICE_PATH, DEVICE_IFACE, 'Connected', dbus.Boolean(False, variant_level=1))


def add_device():
    properties = {
        'Address': dbus.String(DEVICE_ADDRESS, variant_level=1),
        'AddressType': dbus.String('public', variant_level=1),
        'Name': dbus.String(DEVICE_NAME, variant_level=1),
        'Alias': dbus.String(DEVICE_NAME, variant_level=1),
        'Appearance': dbus.UInt16(0, variant_level=1),
        'Icon': dbus.String('audio-card', variant_level=1),
        'Paired': dbus.Boolean(False, variant_level=1),
        'Bonded': dbus.Boolean(False, variant_level=1),
        'Trusted': dbus.Boolean(False, variant_level=1),
        'Blocked': dbus.Boolean(False, variant_level=1),
        'LegacyPairing': dbus.Boolean(False, variant_level=1),
        'Connected': dbus.Boolean(False, variant_level=1),
        'ServicesResolved': dbus.Boolean(False, variant_level=1),
        'RSSI': dbus.Int16(-52, variant_level=1),
        'TxPower': dbus.Int16(4, variant_level=1),
        'UUIDs': dbus.Array([uuid16(0xae00), uuid16(0x180a)], signature='s', variant_level=1),
        'Adapter': dbus.ObjectPath(ADAPTER_PATH, variant_level=1),
        'ManufacturerData': dbus.Dictionary({dbus.UInt16(COMPANY_ID): byte_array(MANUFACTURER_DATA)},
                                            signature='qv', variant_level=1),
        'ServiceData': dbus.Dictionary({}, signature='sv', variant_level=1),
        'AdvertisingFlags': byte_array(b'\x06'),
    }
    add_object(DEVICE_PATH, DEVICE_IFACE, properties, [
        ('Connect', '', '', device_connect),
        ('Disconnect', '', '', device_disconnect),
        ('ConnectProfile', 's', '', ''),
        ('DisconnectProfile', 's', '', ''),
        ('Pair', '', '', ''),
        ('CancelPairing', '', '', ''),
    ])


# --- the processor's GATT tree ---------------------------------------------------------------


def read_value(attribute, _options):
    interface = CHARACTERISTIC_IFACE if CHARACTERISTIC_IFACE in attribute.props else DESCRIPTOR_IFACE
    return attribute.props[interface]['Value']


def write_command(_characteristic, value, options):
    # ae01 only takes writes without response, as the processor's characteristic declares.
    global _refuse_in  # pylint: disable=global-statement
    if str(options.get('type', '')) != 'command':
        raise dbus.exceptions.DBusException('Write with response not supported',
                                            name='org.bluez.Error.NotSupported')
    if _refuse_in > 0:
        _refuse_in -= 1
        if _refuse_in == 0:
            raise dbus.exceptions.DBusException('Write failed', name='org.bluez.Error.Failed')
    _written.append(to_bytes(value).hex())


def write_refused(_attribute, _value, _options):
    raise dbus.exceptions.DBusException('Not permitted', name='org.bluez.Error.NotPermitted')


def start_notify(characteristic):
    set_property(characteristic.path, CHARACTERISTIC_IFACE, 'Notifying',
                 dbus.Boolean(True, variant_level=1))


def stop_notify(characteristic):
    set_property(characteristic.path, CHARACTERISTIC_IFACE, 'Notifying',
                 dbus.Boolean(False, variant_level=1))


def add_service(path, short_uuid):
    add_object(path, SERVICE_IFACE, {
        'UUID': dbus.String(uuid16(short_uuid), variant_level=1),
        'Device': dbus.ObjectPath(DEVICE_PATH, variant_level=1),
        'Primary': dbus.Boolean(True, variant_level=1),
        'Includes': dbus.Array([], signature='o', variant_level=1),
    }, [])


def add_characteristic(path, short_uuid, flags, value, methods):
    add_object(path, CHARACTERISTIC_IFACE, {
        'UUID': dbus.String(uuid16(short_uuid), variant_level=1),
        'Service': dbus.ObjectPath(path.rsplit('/', 1)[0], variant_level=1),
        'Value': byte_array(value),
        'Notifying': dbus.Boolean(False, variant_level=1),
        'Flags': dbus.Array(flags, signature='s', variant_level=1),
    }, [('ReadValue', 'a{sv}', 'ay', read_value)] + methods)


def add_gatt_tree():
    add_service(PROCESSOR_SERVICE, 0xae00)
    add_characteristic(WRITE_CHARACTERISTIC, 0xae01, ['write-without-response'], b'', [
        ('WriteValue', 'aya{sv}', '', write_command),
        ('StartNotify', '', '', write_refused),
        ('StopNotify', '', '', ''),
    ])
    add_characteristic(INDICATE_CHARACTERISTIC, 0xae02, ['indicate'], b'', [
        ('WriteValue', 'aya{sv}', '', write_refused),
        ('StartNotify', '', '', start_notify),
        ('StopNotify', '', '', stop_notify),
    ])
    add_object(INDICATE_CCCD, DESCRIPTOR_IFACE, {
        'UUID': dbus.String(uuid16(0x2902), variant_level=1),
        'Characteristic': dbus.ObjectPath(INDICATE_CHARACTERISTIC, variant_level=1),
        'Value': byte_array(b'\x00\x00'),
        'Flags': dbus.Array(['read'], signature='s', variant_level=1),
    }, [
        ('ReadValue', 'a{sv}', 'ay', read_value),
        ('WriteValue', 'aya{sv}', '', write_refused),
    ])
    add_service(INFORMATION_SERVICE, 0x180a)
    add_characteristic(MANUFACTURER_NAME, 0x2a29, ['read'], b'KESTOVAR', [
        ('WriteValue', 'aya{sv}', '', write_refused),
    ])


def remove_gatt_tree():
    # Children first, as bluetoothd announces them.
    for path in (MANUFACTURER_NAME, INFORMATION_SERVICE, INDICATE_CCCD, INDICATE_CHARACTERISTIC,
                 WRITE_CHARACTERISTIC, PROCESSOR_SERVICE):
        if path in mockobject.objects:
            remove_object(path)


# --- what the test steers --------------------------------------------------------------------


def written_values(_manager):
    return dbus.Array(_written, signature='s')


def indicate(_manager, value):
    characteristic = mockobject.objects.get(INDICATE_CHARACTERISTIC)
    if characteristic is None or not characteristic.props[CHARACTERISTIC_IFACE]['Notifying']:
        raise dbus.exceptions.DBusException('Indications are not enabled',
                                            name='org.bluez.Mock.NotNotifying')
    set_property(INDICATE_CHARACTERISTIC, CHARACTERISTIC_IFACE, 'Value', byte_array(to_bytes(value)))


def refuse_write(_manager, n):
    # The nth write from now fails as a radio's does when its buffer is full.
    global _refuse_in  # pylint: disable=global-statement
    _refuse_in = int(n)


def drop_connection(_manager):
    device = mockobject.objects.get(DEVICE_PATH)
    if device is None or not device.props[DEVICE_IFACE]['Connected']:
        raise dbus.exceptions.DBusException('Not connected', name='org.bluez.Mock.NotConnected')
    drop_link()


def load(mock, _parameters):
    global _root  # pylint: disable=global-statement
    _root = mock
    mock.AddMethods(MOCK_IFACE, [
        ('WrittenValues', '', 'as', written_values),
        ('Indicate', 'ay', '', indicate),
        ('DropConnection', '', '', drop_connection),
        ('RefuseWrite', 'u', '', refuse_write),
    ])
    mock.AddObject('/org/bluez', AGENT_MANAGER_IFACE, {}, [
        ('RegisterAgent', 'os', '', ''),
        ('RequestDefaultAgent', 'o', '', ''),
        ('UnregisterAgent', 'o', '', ''),
    ])
    mockobject.objects['/org/bluez'].AddMethods('org.bluez.ProfileManager1', [
        ('RegisterProfile', 'osa{sv}', '', ''),
        ('UnregisterProfile', 'o', '', ''),
    ])
    add_adapter()
